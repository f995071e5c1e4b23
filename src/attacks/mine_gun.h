#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"

namespace ck {

class BulletGun;
class Transform;

// The machine-gun turret's gun: while on, fires `Speed` projectiles a minute and turns
// its drum a little further with every shot.
class MineGun : public Behaviour<MineGun> {
 public:
  static constexpr float kDrumStep = 60.0f;  // degrees added to the drum's turn per shot
  static constexpr Seconds kDrumSeconds{0.5};

  float Speed = 0.0f;  // shots per minute
  float Damage = 0.0f;
  Ref<Transform> pointSpawnBullet;
  Ref<BulletGun> bullet;  // the projectile template
  Ref<Transform> dullo;   // the drum
  bool active = false;
  SceneEvent shotEvent;  // raised at every shot (the turret's sound)

  void Shot();
  float DrumAngle() const { return rotate; }

  void Update() override;

 private:
  float time = 0.0f;    // active seconds toward the next shot; kept while off
  float rotate = 0.0f;  // the drum's turn of the latest shot
};

}  // namespace ck
