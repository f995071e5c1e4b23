#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Scrope;
class Sticman;
class Transform;
class WaweSpawner;

// The crossbow turret: turns toward the first enemy within reach and fires through a
// crossbow controller of its own while it has one.
class GunFendrak : public Behaviour<GunFendrak> {
 public:
  static constexpr float kAimHeight = 1.0f;
  static constexpr float kLowestAim = -1.0f;     // below this it no longer aims
  static constexpr float kLowestTarget = -0.5f;  // below this it lets the target go

  Ref<Transform> Fendrak;  // the turning part
  float speed2 = 0.0f;     // degrees per second of a step's frame
  Ref<WaweSpawner> waweSpawner;
  Ref<Sticman> sticman;  // the current target
  Ref<Scrope> mineGun;   // its crossbow controller
  float time = 0.0f;     // seconds since the last step

  void Update() override;

 private:
  void Step(float frame);
  void ChooseTarget();
};

}  // namespace ck
