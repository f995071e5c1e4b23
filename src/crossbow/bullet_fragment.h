#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Bullet;
class Collider;
class Collision;
class Rigidbody;

// A lighter arrow whose damage is a share of the main arrow's, read at every hit. It
// flies under its own vertical force, may pass through enemies and applies no cards.
// It never sits on an object with a Bullet, which would count each hit twice.
class BulletFragment : public Behaviour<BulletFragment> {
 public:
  static constexpr Seconds kLifetime{5.0};

  Ref<Bullet> bulletMain;  // the main arrow template
  float _damage = 0.0f;    // percent of bulletMain's damage that a body hit deals
  float _speedMove = 0.0f;
  Ref<Rigidbody> _rigidbody;
  float СhanceThrough = 0.0f;  // percent, against a draw from 1 to 100
  float _gravity = 0.0f;       // vertical force of every physics step (negative pulls down)

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collision& collision) override;
};

}  // namespace ck
