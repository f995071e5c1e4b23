#pragma once

#include <glm/glm.hpp>

namespace ck {

// One corner of a lit triangle, as the world renderer's vertex buffers hold it.
struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

}  // namespace ck
