#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class MineGun;
class Sticman;
class Transform;
class WaweSpawner;

// The machine-gun turret: two turning nodes follow the first enemy within reach, and
// its gun fires while it has one.
class GunPulic : public Behaviour<GunPulic> {
 public:
  static constexpr float kAimHeight = 1.0f;
  static constexpr float kBarrelLift = 0.25f;
  static constexpr float kLowestAim = -1.0f;
  static constexpr float kLowestTarget = -0.5f;

  Ref<Transform> barrelX;
  Ref<Transform> barrelY;
  bool revers = false;  // barrelX looks away from the target
  float speed1 = 0.0f;  // barrelX, degrees per second of a step's frame
  float speed2 = 0.0f;  // barrelY
  Ref<WaweSpawner> waweSpawner;
  Ref<Sticman> sticman;  // the current target; kept while nobody else is in reach
  Ref<MineGun> mineGun;
  bool x = false;  // barrelY ignores the x offset
  bool y = false;  // barrelY ignores the height offset
  bool z = false;  // barrelY ignores the z offset
  float time = 0.0f;

  void Update() override;

 private:
  void Step(float frame);
  void ChooseTarget();
};

}  // namespace ck
