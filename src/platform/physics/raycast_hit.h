#pragma once

#include <glm/glm.hpp>

namespace ck {

class Collider;

// The nearest thing a ray met.
struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // of the surface hit, facing the ray's origin
  float distance = 0.0f;   // from the ray's origin to `point`
  Collider* collider = nullptr;
};

}  // namespace ck
