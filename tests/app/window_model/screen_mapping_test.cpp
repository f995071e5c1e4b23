/*
 * Checks the mapping from pointer positions, counted from the top left, to drawable pixels counted
 * from the bottom left. Mouse positions arrive in whole window points and touches as fractions of
 * the window, so each has its own conversion.
 */
#include "app/window_model/screen_mapping.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ck {
namespace {

struct MappingCase {
  const char* name;
  glm::vec2 windowPoints;
  glm::vec2 drawablePixels;
  glm::ivec2 mouse;
  glm::vec2 expected;
};

void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.name; }

class ScreenMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ScreenMappingTest, MouseLandsOnThePixelUnderIt) {
  const MappingCase& c = GetParam();
  const ScreenMapping mapping{c.windowPoints, c.drawablePixels};
  const glm::vec2 position = mapping.FromWindowPoint(c.mouse.x, c.mouse.y);
  EXPECT_FLOAT_EQ(position.x, c.expected.x);
  EXPECT_FLOAT_EQ(position.y, c.expected.y);
}

// The mouse aims at the middle of its point, hence the added half: on the dense screen 320 gives
// 320.5 * 2 = 641, and 180 gives 720 - 180.5 * 2 = 359. Case names go to GoogleTest unchanged, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenMappingTest,
    ::testing::Values(MappingCase{"TopLeftPointIsOnTheTopRow", {1280, 720}, {1280, 720}, {0, 0}, {0.5f, 719.5f}},
                      MappingCase{
                          "BottomRightPointIsOnTheBottomRow", {1280, 720}, {1280, 720}, {1279, 719}, {1279.5f, 0.5f}},
                      MappingCase{"HighDensityDoublesThePixels", {640, 360}, {1280, 720}, {0, 0}, {1.0f, 719.0f}},
                      MappingCase{"HighDensityCentre", {640, 360}, {1280, 720}, {320, 180}, {641.0f, 359.0f}}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return std::string(info.param.name); });

TEST(ScreenMappingTouchTest, FractionsFromTheTopLeftBecomePixelsFromTheBottomLeft) {
  const ScreenMapping mapping{{640, 360}, {1280, 720}};
  EXPECT_EQ(mapping.FromNormalised(0.0f, 0.0f), glm::vec2(0.0f, 720.0f));
  // Fractions get no half added: 0.25 * 1280 is 320, and (1 - 0.75) * 720 is 180.
  EXPECT_EQ(mapping.FromNormalised(0.25f, 0.75f), glm::vec2(320.0f, 180.0f));
  // A finger sliding off the glass stays on the border.
  EXPECT_EQ(mapping.FromNormalised(1.2f, -0.1f), glm::vec2(1280.0f, 720.0f));
}

}  // namespace
}  // namespace ck
