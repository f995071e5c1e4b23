#include "app/window_model/stick_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "app/window_model/world_draw_list.h"

namespace ck {
namespace {

// Everything a pose draws, so two poses can be compared.
WorldDrawList Painted(const StickFigure::Pose& pose) {
  const StickFigure figure(glm::mat4(1.0f), glm::vec3(0.0f), 2.0f, glm::vec4(0.2f, 0.4f, 0.8f, 1.0f));
  WorldDrawList list;
  figure.Paint(pose, list);
  return list;
}

// The farthest any part moved between two poses, or changed colour (0 to 1 a channel).
float LargestChange(const WorldDrawList& a, const WorldDrawList& b) {
  EXPECT_EQ(a.Cylinders().size(), b.Cylinders().size());
  EXPECT_EQ(a.Spheres().size(), b.Spheres().size());
  float largest = 0.0f;
  const auto compare = [&largest](const std::vector<WorldInstance>& one, const std::vector<WorldInstance>& other) {
    for (std::size_t i = 0; i < std::min(one.size(), other.size()); ++i) {
      largest = std::max(largest, glm::length(glm::vec3(one[i].model[3] - other[i].model[3])));
      largest = std::max(largest, glm::length(one[i].color - other[i].color));
    }
  };
  compare(a.Spheres(), b.Spheres());
  compare(a.Cylinders(), b.Cylinders());
  return largest;
}

// A flinch (a recoil and a flash) starts at once, is strongest in its first tenths and ends
// on the pose and colour the walk starts from (the walk restarts after it), so the figure
// never jumps.
TEST(StickFigureTest, AFlinchRecoilsAtOnceAndEndsOnTheWalksFirstPose) {
  constexpr float kPhase = 0.3f;
  const WorldDrawList walkStart = Painted({"Walk", 0.0f, 1.0f, kPhase});
  EXPECT_LT(LargestChange(Painted({"Hit", 1.0f, 1.0f, kPhase}), walkStart), 1e-4f);
  EXPECT_LT(LargestChange(Painted({"Hit", 0.0f, 1.0f, kPhase}), walkStart), 1e-4f);
  const float strongest = LargestChange(Painted({"Hit", 0.15f, 1.0f, kPhase}), walkStart);
  EXPECT_GT(strongest, 0.1f);  // a twentieth of the figure's height, or a clear flash
  EXPECT_GT(strongest, LargestChange(Painted({"Hit", 0.7f, 1.0f, kPhase}), walkStart));
}

}  // namespace
}  // namespace ck
