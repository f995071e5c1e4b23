#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class AudioSource;
class BoxCollider;
class Collider;
class GameObject;
class MineManager;
class ParticleEffect;

// A laid mine: the first enemy to touch it sets it off, and only that enemy is hurt.
class Mine : public Behaviour<Mine> {
 public:
  static constexpr Seconds kRemainsSeconds{3.0};  // the explosion plays out, then it goes

  Ref<ParticleEffect> particle;  // the explosion
  float damage = 0.0f;
  Ref<BoxCollider> collider;     // the touch volume
  Ref<GameObject> meshRenderer;  // the visible mine
  Ref<MineManager> mineManager;
  Ref<AudioSource> audioSource;

  void SetDamage(int value) { damage = static_cast<float>(value); }

  void OnTriggerEnter(Collider& other) override;

 private:
  bool _exploded = false;
};

}  // namespace ck
