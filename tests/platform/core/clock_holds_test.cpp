#include "platform/core/clock_holds.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace ck {
namespace {

// Two holders (an ad and a second one): game time runs only once both have let go, and a
// holder that places its hold twice releases it once. Unscaled time never stops.
TEST(ClockHoldsTest, GameTimeStandsWhileAnyHoldIsPlacedAndRunsOnceAllAreReleased) {
  Scene scene;
  ClockHolds& holds = *scene.Holds();
  const char ad = 0;
  const char other = 0;
  const auto gameTimeOfASecond = [&] {
    const Seconds before = scene.Time().time;
    scene.Step(1_s);
    return (scene.Time().time - before).value;
  };

  holds.Place(&ad);
  holds.Place(&ad);
  EXPECT_EQ(gameTimeOfASecond(), 0);
  holds.Place(&other);
  holds.Release(&ad);
  EXPECT_EQ(gameTimeOfASecond(), 0) << "the other hold still stands";
  holds.Release(&other);
  holds.Release(&other);
  EXPECT_DOUBLE_EQ(gameTimeOfASecond(), 1);
  EXPECT_DOUBLE_EQ(scene.Time().unscaledTime.value, 3);
}

}  // namespace
}  // namespace ck
