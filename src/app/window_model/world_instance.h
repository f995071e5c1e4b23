#pragma once

#include <glm/glm.hpp>

namespace ck {

// One drawn copy of a unit shape: where it goes (the unit shape's model matrix) and its
// colour. The world renderer streams these as per-instance vertex attributes.
struct WorldInstance {
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
};

}  // namespace ck
