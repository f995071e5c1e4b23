#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "assembly/tuning_file.h"
#include "platform/animation/animator_controller.h"

namespace ck {

// The crossbow's values: crossbow.json.

struct AngleLimits {
  float min = 0;
  float max = 0;
};

struct SensitivityTuning {
  float min = 0.5f;
  float max = 8.0f;
  float initial = 4.0f;  // until the player moves the slider
};

// One arrow template: a long thin box that flies on its own force.
struct ArrowTuning {
  float damage = 0;   // the main arrow's damage; the fragment arrow's percent of it
  float speed = 0;    // launch speed, units per second
  float gravity = 0;  // vertical force every physics step, negative pulls down
  float mass = 1;
  glm::vec3 size{0.05f, 0.05f, 0.8f};
  float chanceThrough = 0;        // percent
  float chanceThroughDamage = 0;  // main arrow only: the damage carried on after passing through
};

struct CrossbowTuning {
  glm::vec3 position{0.0f};  // the crossbow's node, on top of the keep
  AngleLimits yaw;           // about the world up axis; 0 aims along -x
  AngleLimits pitch;         // positive aims down
  float spawnAhead = 1.0f;   // the arrows' spawn point, ahead of the crossbow's node
  // The normal view: where it stands, the point it looks at, its vertical field of view
  // and the narrowest field across that a screen held upright still shows.
  glm::vec3 thirdPersonPosition{8.0f, 7.0f, 0.0f};
  glm::vec3 thirdPersonLookAt{-30.0f, 0.0f, 0.0f};
  float thirdPersonFieldOfView = 60.0f;
  float thirdPersonMinWidthFieldOfView = 0.0f;
  SensitivityTuning sensitivity;
  ArrowTuning arrow;
  ArrowTuning fragments;      // the copies that a hit spawns
  ArrowTuning fragmentArrow;  // the lighter arrow with a share of the main arrow's damage
  float torqueVelocity = 0;   // ArrowTorque's two strengths
  float torqueAngularVelocity = 0;
  float burnInterval = 1;
  int headArrowModels = 0;
  float shakeAmplitude = 0;  // how far the shake moves the cameras, units
  // "Shot" (bool) and "Speed" (float); a state's event "Shot" fires each arrow.
  std::shared_ptr<const AnimatorController> animation;
  // "CameraShakeTrigger" starts the "Shake" state; its end event "ResetPosition".
  std::shared_ptr<const AnimatorController> shakeAnimation;
};

CrossbowTuning ReadCrossbow(const TuningFile& file);

}  // namespace ck
