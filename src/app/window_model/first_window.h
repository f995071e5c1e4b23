#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace ck {

// The size of the window at start when the command line names none: the shape of a phone
// held upright on a portrait screen, a desktop window otherwise, shrunk to fit the
// screen's usable area with a margin, never below the smallest window the layout fits.
struct FirstWindow {
  static constexpr glm::ivec2 kPortrait{540, 1170};
  static constexpr glm::ivec2 kLandscape{1280, 720};
  static constexpr float kShareOfScreen = 0.9f;

  static glm::ivec2 Size(glm::ivec2 usable, glm::ivec2 minimum) {
    const glm::ivec2 wanted = usable.y > usable.x ? kPortrait : kLandscape;
    if (usable.x <= 0 || usable.y <= 0) return wanted;
    const float fit = std::min({1.0f, kShareOfScreen * static_cast<float>(usable.x) / static_cast<float>(wanted.x),
                                kShareOfScreen * static_cast<float>(usable.y) / static_cast<float>(wanted.y)});
    const glm::ivec2 scaled(static_cast<int>(std::floor(static_cast<float>(wanted.x) * fit)),
                            static_cast<int>(std::floor(static_cast<float>(wanted.y) * fit)));
    return glm::max(scaled, minimum);
  }
};

}  // namespace ck
