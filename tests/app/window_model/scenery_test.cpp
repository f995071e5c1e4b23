#include "app/window_model/scenery.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/window_model/crossbow_model.h"

namespace ck {
namespace {

const std::vector<WorldDrawList::Road> kRoads{{{-70.0f, -4.0f}, {0.0f, -4.0f}, 3.0f},
                                              {{-70.0f, 4.0f}, {0.0f, 4.0f}, 3.0f}};

// Nothing low stands on a road from the gate to the keep, where the enemies walk and the
// player aims; the gates' lintels span them high overhead.
TEST(SceneryTest, LeavesTheRoadsOpen) {
  Scenery scenery;
  const WorldDrawList& list = scenery.For({-95.0f, -20.0f}, {25.0f, 20.0f}, kRoads);
  int checked = 0;
  for (int kind = 0; kind < WorldDrawList::kListCount; ++kind) {
    for (const WorldInstance& instance : list.Of(static_cast<WorldDrawList::List>(kind))) {
      const glm::vec3 at(instance.model[3]);
      if (at.y > 3.0f) continue;
      ++checked;
      for (const WorldDrawList::Road& road : kRoads) {
        const bool onRoad = at.x > road.from.x + 2.0f && at.x < road.to.x && std::abs(at.z - road.from.y) < 1.5f;
        EXPECT_FALSE(onRoad) << "list " << kind << " at " << at.x << ", " << at.z;
      }
    }
  }
  EXPECT_GT(checked, 500);
}

TEST(SceneryTest, IsTheSameEveryTimeAndFollowsTheRoads) {
  Scenery a;
  Scenery b;
  const WorldDrawList& first = a.For({-95.0f, -20.0f}, {25.0f, 20.0f}, kRoads);
  const WorldDrawList& second = b.For({-95.0f, -20.0f}, {25.0f, 20.0f}, kRoads);
  ASSERT_EQ(first.Boxes().size(), second.Boxes().size());
  for (std::size_t i = 0; i < first.Boxes().size(); ++i) EXPECT_EQ(first.Boxes()[i].model, second.Boxes()[i].model);
  const std::size_t boxes = first.Boxes().size();
  const WorldDrawList& one = a.For({-95.0f, -20.0f}, {25.0f, 20.0f}, {kRoads.front()});
  EXPECT_NE(one.Boxes().size(), boxes) << "a road fewer: one gatehouse fewer";
}

// Through a shot the string goes from drawn to loose and back, the bolt leaves and is laid
// on again, and the kick comes and settles.
TEST(CrossbowModelTest, AShotRunsFromLooseAndKickedToDrawnAndLoaded) {
  const CrossbowModel::Pose rest = CrossbowModel::AfterShot(1.0f);
  EXPECT_EQ(rest.draw, 1.0f);
  EXPECT_EQ(rest.loaded, 1.0f);
  EXPECT_EQ(rest.recoil, 0.0f);
  const CrossbowModel::Pose shot = CrossbowModel::AfterShot(0.05f);
  EXPECT_EQ(shot.draw, 0.0f);
  EXPECT_EQ(shot.loaded, 0.0f);
  EXPECT_GT(shot.recoil, 0.8f);
  float lastDraw = 0.0f;
  for (float u = 0.1f; u <= 0.99f; u += 0.1f) {
    const CrossbowModel::Pose pose = CrossbowModel::AfterShot(u);
    EXPECT_GE(pose.draw, lastDraw) << u;
    lastDraw = pose.draw;
  }
  EXPECT_EQ(CrossbowModel::AfterShot(0.95f).loaded, 1.0f);
  EXPECT_EQ(CrossbowModel::AfterShot(0.95f).recoil, 0.0f);
}

}  // namespace
}  // namespace ck
