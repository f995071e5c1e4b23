#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace ck {

class Collider;
class Rigidbody;

// A contact that began in a physics step, as gathered for delivery after it. Both
// colliders stay readable until the end of the frame even if a handler removes them;
// the serial numbers tell whether each is still the same member of the world.
struct PhysicsContact {
  std::uint64_t pair = 0;  // the two serials, lower first
  float time = 0.0f;       // when in the step it began, 0..1
  bool solid = false;
  Collider* a = nullptr;
  Collider* b = nullptr;
  std::uint32_t serialA = 0;
  std::uint32_t serialB = 0;
  Rigidbody* bodyA = nullptr;
  Rigidbody* bodyB = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normalOnA{0.0f};  // from b toward a
  glm::vec3 velocityA{0.0f};
  glm::vec3 velocityB{0.0f};
};

}  // namespace ck
