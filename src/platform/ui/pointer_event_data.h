#pragma once

#include <glm/glm.hpp>

namespace ck {

// What a drag handler is told: where the pointer is (screen pixels, bottom-left origin)
// and how far it moved since the pointer's previous event.
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  int pointerId = 0;
};

}  // namespace ck
