#pragma once

#include <memory>

#include "assembly/tuning_file.h"
#include "platform/animation/animator_controller.h"

namespace ck {

// Animation controllers by role, from animations.json; the end screen's clip events call
// its operations.
struct AnimationsTuning {
  std::shared_ptr<const AnimatorController> enemy;
  std::shared_ptr<const AnimatorController> hitMarker;
  std::shared_ptr<const AnimatorController> endScreen;
};

AnimationsTuning ReadAnimations(const TuningFile& file);

// The controller under `role`, which must have every state of `requiredStates`. Other
// subsystems' files hold controllers too; they read them with this.
std::shared_ptr<const AnimatorController> ReadController(const TuningFile& file, const char* role,
                                                         std::initializer_list<const char*> requiredStates);

}  // namespace ck
