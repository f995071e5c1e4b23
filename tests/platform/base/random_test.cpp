/*
 * Checks the bounds of the integer and float ranges and that a seed fixes the whole sequence.
 * Integer ranges leave out their upper bound, while float ranges may return either one. The bound
 * tests draw many values from a fixed seed, so a failure repeats on the next run.
 */
#include "platform/base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace ck {
namespace {

TEST(Random, IntRangeIncludesMinExcludesMaxAndReachesEveryValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  // The range -3 to 4 without its end holds seven values, -3 to 3.
  EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, EmptyIntRangeGivesMin) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, WidestIntRangeStaysInBounds) {
  Random random(3);
  // The width of this range is 4294967295, which does not fit in an int.
  for (int i = 0; i < 1000; ++i) ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatRangesIncludeBothBounds) {
  Random random(11);
  for (int i = 0; i < 10000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.f);
    ASSERT_LE(value, 1.f);
    const float ranged = random.Range(1.5f, 2.5f);
    ASSERT_GE(ranged, 1.5f);
    ASSERT_LE(ranged, 2.5f);
    // The bounds are given in reverse and still limit the result to -2 to 2.
    const float reversed = random.Range(2.f, -2.f);
    ASSERT_GE(reversed, -2.f);
    ASSERT_LE(reversed, 2.f);
  }
  EXPECT_EQ(random.Range(4.f, 4.f), 4.f);
}

// Takes the generator by reference, so each call moves it on by eight draws.
std::vector<int> Draws(Random& random) {
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(random.Range(0, 100));
  return draws;
}

TEST(Random, ASeedReplaysTheSameSequence) {
  Random first(42);
  Random second(99);
  second.Seed(42);
  const std::vector<int> sequence = Draws(first);
  EXPECT_EQ(Draws(second), sequence);
  second.Seed(43);
  EXPECT_NE(Draws(second), sequence);
}

// Pinned so that a recorded seed replays the same run on every platform and library: a
// change here means old seeds no longer reproduce.
TEST(Random, SeedGivesTheRecordedSequence) {
  Random random(42);
  EXPECT_EQ(Draws(random), (std::vector<int>{6, 24, 50, 62, 81, 28, 36, 44}));
  EXPECT_FLOAT_EQ(random.Value(), 0.27387407f);
}

}  // namespace
}  // namespace ck
