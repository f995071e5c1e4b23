#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace ck {

// Window-system positions to screen pixels (bottom-left origin, y up). SDL reports the
// mouse in window points from the top-left corner and touches as fractions of the
// window; on a high-density display the drawable has more pixels than the window has
// points, and the game lays out and hit-tests in drawable pixels.
struct ScreenMapping {
  glm::vec2 windowPoints{1.0f};    // SDL_GetWindowSize
  glm::vec2 drawablePixels{1.0f};  // SDL_GL_GetDrawableSize

  glm::vec2 PixelsPerPoint() const { return drawablePixels / glm::max(windowPoints, glm::vec2(1.0f)); }

  // A mouse position names the point under the pointer; its centre keeps the top row
  // and the left column inside the screen rather than on its edge.
  glm::vec2 FromWindowPoint(int x, int y) const {
    const glm::vec2 scale = PixelsPerPoint();
    return {(static_cast<float>(x) + 0.5f) * scale.x, drawablePixels.y - (static_cast<float>(y) + 0.5f) * scale.y};
  }

  // A touch, as fractions of the window from its top-left corner. Fingers that slide off
  // the edge report values a little outside [0, 1]; they stay on the screen's border.
  glm::vec2 FromNormalised(float x, float y) const {
    const float u = std::clamp(x, 0.0f, 1.0f);
    const float v = std::clamp(y, 0.0f, 1.0f);
    return {u * drawablePixels.x, (1.0f - v) * drawablePixels.y};
  }
};

}  // namespace ck
