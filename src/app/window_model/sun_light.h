#pragma once

#include <glm/glm.hpp>

namespace ck {

// The one sun over the battlefield and the light of the sky around it, shared by the sky
// backdrop, the world's shading and its shadow map. The sun stands high behind the keep's
// left shoulder, so the enemies' fronts are lit and their shadows fall aside, where the
// view sees them.
struct SunLight {
  // Toward the sun, unit length.
  static glm::vec3 Direction() { return glm::normalize(glm::vec3(0.35f, 0.8f, -0.6f)); }
  static glm::vec3 SunColor() { return {0.78f, 0.72f, 0.60f}; }
  static glm::vec3 SkyAmbient() { return {0.42f, 0.48f, 0.58f}; }     // light from above
  static glm::vec3 GroundAmbient() { return {0.24f, 0.24f, 0.18f}; }  // bounced up from the grass
  static glm::vec3 Zenith() { return {0.33f, 0.56f, 0.86f}; }
  static glm::vec3 Horizon() { return {0.78f, 0.86f, 0.93f}; }  // the sky's haze, and the fog's colour
  // Fog thickness per unit of distance: a faint veil at the far end of the roads, the
  // meadow gone into the haze a few hundred units out.
  static constexpr float kFogDensity = 0.0045f;
};

}  // namespace ck
