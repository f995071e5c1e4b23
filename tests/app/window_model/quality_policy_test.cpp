#include "app/window_model/quality_policy.h"

#include <gtest/gtest.h>

namespace ck {
namespace {

constexpr Seconds kInterval{1.0 / 60.0};

void Frames(QualityPolicy& policy, Seconds frame, double seconds) {
  for (double played = 0.0; played < seconds; played += frame.value) policy.FrameTook(frame, kInterval);
}

TEST(QualityPolicyTest, FixedLevelsDrawMoreFromLowToHigh) {
  const auto low = QualityPolicy::Fixed(Screen::Quality::Low);
  const auto medium = QualityPolicy::Fixed(Screen::Quality::Medium);
  const auto high = QualityPolicy::Fixed(Screen::Quality::High);
  EXPECT_LT(low.resolutionScale, medium.resolutionScale);
  EXPECT_LT(medium.resolutionScale, high.resolutionScale);
  EXPECT_EQ(high.resolutionScale, 1.0f);
  EXPECT_LT(low.shadowMapSize, high.shadowMapSize);
  EXPECT_LE(low.samples, medium.samples);
  EXPECT_LT(low.effects, high.effects);
}

// Slow frames lower the resolution at once as far as they need, down to its floor; frames
// with room raise it again a step at a time, but not straight back to a scale that was just
// too slow.
TEST(QualityPolicyTest, AutomaticFollowsTheFrameTime) {
  QualityPolicy policy;
  EXPECT_EQ(policy.For(Screen::Quality::Automatic).resolutionScale, 1.0f);
  Frames(policy, Seconds{2.0 * kInterval.value}, 0.6);
  const float lowered = policy.AutomaticScale();
  EXPECT_LT(lowered, 0.8f) << "twice the interval: about half the pixels";
  EXPECT_GT(lowered, QualityPolicy::kLowestScale);
  Frames(policy, Seconds{3.0 * kInterval.value}, 2.0);
  EXPECT_FLOAT_EQ(policy.AutomaticScale(), QualityPolicy::kLowestScale);
  EXPECT_EQ(policy.For(Screen::Quality::High).resolutionScale, 1.0f) << "a fixed level ignores the frame time";

  QualityPolicy recovering;
  Frames(recovering, Seconds{1.3 * kInterval.value}, 0.6);
  const float slow = recovering.AutomaticScale();
  EXPECT_GT(slow, 0.85f) << "a little late: a little lower";
  Frames(recovering, kInterval, 7.0);
  EXPECT_GT(recovering.AutomaticScale(), slow) << "room: a step up";
  EXPECT_LT(recovering.AutomaticScale(), 1.0f) << "back to the scale that was too slow at once";
  Frames(recovering, kInterval, 12.0);
  EXPECT_FLOAT_EQ(recovering.AutomaticScale(), 1.0f);
}

}  // namespace
}  // namespace ck
