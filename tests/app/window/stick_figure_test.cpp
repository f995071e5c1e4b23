#include "app/window/stick_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "app/window/world_draw_list.h"

namespace ck {
namespace {

// Everything a pose draws, so two poses can be compared.
WorldDrawList Painted(const StickFigure::Pose& pose) {
  const StickFigure figure(glm::mat4(1.0f), glm::vec3(0.0f), 2.0f, glm::vec4(1.0f));
  WorldDrawList list;
  figure.Paint(pose, list);
  return list;
}

float LargestMove(const WorldDrawList& a, const WorldDrawList& b) {
  EXPECT_EQ(a.Cylinders().size(), b.Cylinders().size());
  EXPECT_EQ(a.Spheres().size(), b.Spheres().size());
  float largest = 0.0f;
  for (std::size_t i = 0; i < std::min(a.Spheres().size(), b.Spheres().size()); ++i) {
    largest = std::max(largest, glm::length(glm::vec3(a.Spheres()[i].model[3] - b.Spheres()[i].model[3])));
  }
  for (std::size_t i = 0; i < std::min(a.Cylinders().size(), b.Cylinders().size()); ++i) {
    largest = std::max(largest, glm::length(glm::vec3(a.Cylinders()[i].model[3] - b.Cylinders()[i].model[3])));
  }
  return largest;
}

// A flinch starts at once, is strongest in its first tenths and ends on the pose the walk
// starts from (the walk restarts after it), so the figure never jumps.
TEST(StickFigureTest, AFlinchRecoilsAtOnceAndEndsOnTheWalksFirstPose) {
  constexpr float kPhase = 0.3f;
  const WorldDrawList walkStart = Painted({"Walk", 0.0f, 1.0f, kPhase});
  EXPECT_LT(LargestMove(Painted({"Hit", 1.0f, 1.0f, kPhase}), walkStart), 1e-4f);
  EXPECT_LT(LargestMove(Painted({"Hit", 0.0f, 1.0f, kPhase}), walkStart), 1e-4f);
  const float strongest = LargestMove(Painted({"Hit", 0.15f, 1.0f, kPhase}), walkStart);
  EXPECT_GT(strongest, 0.1f);  // a twentieth of the figure's height: enough to see down a road
  EXPECT_GT(strongest, LargestMove(Painted({"Hit", 0.7f, 1.0f, kPhase}), walkStart));
}

}  // namespace
}  // namespace ck
