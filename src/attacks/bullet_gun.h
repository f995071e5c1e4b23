#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Collider;
class Collision;
class Rigidbody;

// The machine gun's projectile: flies straight along its forward axis and is spent on
// the first thing it touches.
class BulletGun : public Behaviour<BulletGun> {
 public:
  static constexpr Seconds kLifetime{4.0};

  float damage = 0.0f;
  float speed = 0.0f;
  Ref<Rigidbody> body;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collision& collision) override;
};

}  // namespace ck
