#pragma once

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "app/window/world_instance.h"

namespace ck {

// Sorts a round shape's instances by how large they show: one that is fewer than
// `kCoarseBelowPixels` across is drawn with a coarse mesh, which a crowd of far enemies
// (thousands of small balls and rods) needs to stay cheap to draw; the split costs no
// draw calls beyond one more per shape.
struct DetailSplit {
  static constexpr float kCoarseBelowPixels = 14.0f;

  // `pixelsPerUnit`: how many pixels a unit at distance 1 covers (the drawable's height
  // over twice the tangent of half the field of view). Keeps the list's order in each part.
  static void Split(const std::vector<WorldInstance>& instances, glm::vec3 eye, float pixelsPerUnit,
                    std::vector<WorldInstance>& fine, std::vector<WorldInstance>& coarse) {
    fine.clear();
    coarse.clear();
    for (const WorldInstance& instance : instances) {
      (IsSmall(instance, eye, pixelsPerUnit) ? coarse : fine).push_back(instance);
    }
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
