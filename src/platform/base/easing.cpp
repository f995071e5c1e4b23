/*
 * Maps linear progress to a curve value, clamping t first so that out-of-range input lands on an
 * end point.
 */
#include "platform/base/easing.h"

#include <algorithm>

namespace ck {

float Ease(Easing easing, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return 1.0f - u * u;
    case Easing::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump.
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Easing::InCubic:
      return t * t * t;
    case Easing::OutCubic:
      return 1.0f - u * u * u;
    case Easing::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Easing::OutBack: {
      constexpr float kOvershoot = 1.70158f;
      // At t = 0.5 this is already about 1.088.
      return 1.0f + (kOvershoot + 1.0f) * (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + kOvershoot * (t - 1.0f) * (t - 1.0f);
    }
  }
  return t;
}

}  // namespace ck
