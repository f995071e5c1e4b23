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

TEST_F(InputGunTest, DragTurnsYawByXAndPitchByInvertedY) {
  struct Case {
    glm::vec2 delta;
    bool invertVertical;  // the player's setting keeps the vertical sign
    float yaw, pitch;     // degrees turned: 3/5 of the pixels × speed 2 × frame time
    const char* xLine;
    const char* yLine;
  };
  const Case cases[] = {
      {{10, 0}, false, 6 * 2 * kFrame, 0, "x6", "y0"},
      {{0, 10}, false, 0, -6 * 2 * kFrame, "x0", "y6"},
      {{-5, -5}, false, -3 * 2 * kFrame, 3 * 2 * kFrame, "x-3", "y-3"},
      {{0, 10}, true, 0, 6 * 2 * kFrame, "x0", "y6"},
      {{-5, -5}, true, -3 * 2 * kFrame, -3 * 2 * kFrame, "x-3", "y-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xLine) + c.yLine + (c.invertVertical ? " inverted" : ""));
    gun->invertVertical = c.invertVertical;
    rotate->transform().Rotation(glm::quat(1, 0, 0, 0));
    Log::Capture log;
    gun->OnDrag(PointerEventData{.position = {100, 100}, .delta = c.delta});
    const glm::vec3 euler = rotate->transform().LocalEulerAngles();
    EXPECT_NEAR(RotateInput::Normalized(euler.y), c.yaw, 1e-4f);
    EXPECT_NEAR(RotateInput::Normalized(euler.z), c.pitch, 1e-4f);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], std::string("debug: ") + c.xLine);
    EXPECT_EQ(log.Lines()[1], std::string("debug: ") + c.yLine);
  }
}

TEST_F(InputGunTest, BeginAndEndOfDragOnlyLogAndLevel) {
  rotate->transform().LocalEulerAngles({0.0f, 10.0f, 5.0f});
  Log::Capture log;
  gun->OnBeginDrag(PointerEventData{.position = {12, 34.5f}});
  gun->OnEndDrag(PointerEventData{.position = {56, 78}});
  const glm::vec3 euler = rotate->transform().LocalEulerAngles();
  EXPECT_NEAR(euler.y, 10.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 5.0f, 1e-3f);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"debug: Start x12Start y34.5", "debug: End x56End y78"}));
}

}  // namespace
}  // namespace ck
