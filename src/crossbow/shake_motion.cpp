/*
 * Swings the node around its parent's origin while the shake state plays, with a swing that
 * shrinks to zero as the clip ends.
 */
#include "crossbow/shake_motion.h"

#include <cmath>
#include <numbers>

#include "platform/animation/animator.h"
#include "platform/core/transform.h"

namespace ck {

void ShakeMotion::Update() {
  if (!animator || !animator->IsInState(state)) return;
  // Capped at 1 so a longer play cannot turn the fade negative.
  const float progress = std::fmin(animator->NormalizedTime(), 1.0f);
  const float time = animator->ClipTime();
  const float swing = 2.0f * std::numbers::pi_v<float> * frequency * time;
  const float fade = amplitude * (1.0f - progress);
  transform().LocalPosition(glm::vec3(std::sin(swing), 0.6f * std::cos(1.3f * swing), 0.0f) * fade);
}

}  // namespace ck
