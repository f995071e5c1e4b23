#include "crossbow/input_gun.h"

#include <gtest/gtest.h>

#include "crossbow/rotate_input.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/test_scene.h"
#include "platform/ui/pointer_event_data.h"

namespace ck {
namespace {

constexpr float kFrame = 0.02f;

class InputGunTest : public testing::Test {
 protected:
  InputGunTest() {
    GameObject& crossbow = scene.CreateObject("Crossbow");
    rotate = &crossbow.AddComponent<RotateInput>();
    // Limits of ±90 are far wider than any drag in these tests, so a turn is never refused and the
    // angles show the scaling alone.
    rotate->minY = rotate->minX = -90.0f;
    rotate->maxY = rotate->maxX = 90.0f;
    gun = &scene.CreateObject("DragArea").AddComponent<InputGun>();
    gun->_rotateBarrel = *rotate;
    scene.Step(Seconds{kFrame});
  }

  TestScene scene;
  RotateInput* rotate = nullptr;
  InputGun* gun = nullptr;
};

// A drag turns by its pixels times the crossbow's degrees per pixel, whatever the frame
// time; each axis stops at its limit instead of skipping the step.
TEST_F(InputGunTest, DragTurnsYawByXAndPitchByInvertedY) {
  struct Case {
    glm::vec2 delta;
    bool invertVertical;  // the player's setting keeps the vertical sign
    float yaw, pitch;     // degrees turned at 0.1 degree per pixel
    const char* xLine;
    const char* yLine;
  };
  const Case cases[] = {
      {{10, 0}, false, 1, 0, "x1", "y0"},
      {{0, 10}, false, 0, -1, "x0", "y1"},
      {{-5, -5}, false, -0.5f, 0.5f, "x-0.5", "y-0.5"},
      {{0, 10}, true, 0, 1, "x0", "y1"},
      {{-5, -5}, true, -0.5f, -0.5f, "x-0.5", "y-0.5"},
      {{2000, 0}, false, 90, 0, "x200", "y0"},  // stops at the limit
  };
  rotate->degreesPerPixel = 0.1f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xLine) + c.yLine + (c.invertVertical ? " inverted" : ""));
    gun->invertVertical = c.invertVertical;
    rotate->transform().Rotation(glm::quat(1, 0, 0, 0));
    Log::Capture log;
    gun->OnDrag(PointerEventData{.position = {100, 100}, .delta = c.delta});
    const glm::vec3 euler = rotate->transform().LocalEulerAngles();
    EXPECT_NEAR(RotateInput::Normalized(euler.y), c.yaw, 1e-3f);
    EXPECT_NEAR(RotateInput::Normalized(euler.z), c.pitch, 1e-3f);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], std::string("debug: ") + c.xLine);
    EXPECT_EQ(log.Lines()[1], std::string("debug: ") + c.yLine);
  }
  // The same drag over a frame three times as long turns the same.
  rotate->transform().Rotation(glm::quat(1, 0, 0, 0));
  scene.Step(Seconds{3.0f * kFrame});
  gun->OnDrag(PointerEventData{.position = {100, 100}, .delta = {10, 0}});
  EXPECT_NEAR(RotateInput::Normalized(rotate->transform().LocalEulerAngles().y), 1.0f, 1e-3f);
}

TEST_F(InputGunTest, BeginAndEndOfDragOnlyLogAndLevel) {
  // The start pose has a yaw and a pitch but no x angle, so levelling has nothing to change and
  // both angles must come through the two calls intact.
  rotate->transform().LocalEulerAngles({0.0f, 10.0f, 5.0f});
  Log::Capture log;
  gun->OnBeginDrag(PointerEventData{.position = {12, 34.5f}});
  gun->OnEndDrag(PointerEventData{.position = {56, 78}});
  const glm::vec3 euler = rotate->transform().LocalEulerAngles();
  EXPECT_NEAR(euler.y, 10.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 5.0f, 1e-3f);
  // The texts are compared exactly: there is no space between the x value and the next word, and
  // whole numbers are written without decimals.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"debug: Start x12Start y34.5", "debug: End x56End y78"}));
}

}  // namespace
}  // namespace ck
