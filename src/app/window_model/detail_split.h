#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "app/window_model/world_instance.h"

namespace ck {

// Sorts a round shape's instances by how large they show: one that is fewer than
// `kCoarseBelowPixels` across is drawn with a coarse mesh, which a crowd of far enemies
// (thousands of small balls and rods) needs to stay cheap to draw; the split costs no
// draw calls beyond one more per shape.
struct DetailSplit {
  static constexpr float kCoarseBelowPixels = 14.0f;

  // How many pixels a unit at distance 1 covers through a camera of that vertical field
  // of view on a drawable of that height.
  static float PixelsPerUnit(float fieldOfViewDegrees, float drawableHeight) {
    return drawableHeight / (2.0f * std::tan(glm::radians(fieldOfViewDegrees) / 2.0f));
  }

  // Moves the instances that show small from `all` to the end of `coarse`; both keep
  // their order.
  static void MoveSmall(std::vector<WorldInstance>& all, std::vector<WorldInstance>& coarse, glm::vec3 eye,
                        float pixelsPerUnit) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (IsSmall(all[i], eye, pixelsPerUnit)) {
        coarse.push_back(all[i]);
      } else {
        all[kept++] = all[i];
      }
    }
    all.resize(kept);
  }

  static bool IsSmall(const WorldInstance& instance, glm::vec3 eye, float pixelsPerUnit) {
    const glm::mat4& model = instance.model;
    // The round shapes have radius 1: their roundness shows across the middle one of the
    // three axes (a limb's thickness, not its length; a ball's any).
    float axes[3] = {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))};
    std::sort(axes, axes + 3);
    const float across = 2.0f * axes[1];
    const float distance = glm::length(glm::vec3(model[3]) - eye);
    return across * pixelsPerUnit < kCoarseBelowPixels * distance;
  }
};

}  // namespace ck
