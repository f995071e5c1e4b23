#pragma once

#include <glm/glm.hpp>

namespace ck {

// An axis-aligned rectangle in screen pixels (origin bottom-left, y up).
struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  // Edges count as inside; a rectangle squashed to nothing contains no point.
  bool Contains(glm::vec2 point) const {
    return max.x > min.x && max.y > min.y && point.x >= min.x && point.x <= max.x && point.y >= min.y &&
           point.y <= max.y;
  }
};

}  // namespace ck
