/*
 * Tests how RotateInput turns the crossbow by yaw and pitch input, within limits and scaled by
 * frame time. Each test poses the transform, calls RotateBarell and reads the angles back. The
 * fixture steps the scene once beforehand, since a turn depends on the length of the last frame.
 */
#include "crossbow/rotate_input.h"

#include <gtest/gtest.h>

#include "platform/base/quaternion.h"
#include "platform/core/game_object.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

constexpr double kFrame = 0.02;

// A crossbow turned to a start pose, with yaw limits ±30 and pitch limits -10..20.
class RotateInputTest : public testing::Test {
 protected:
  RotateInputTest() {
    GameObject& object = scene.CreateObject("Crossbow");
    rotate = &object.AddComponent<RotateInput>();
    rotate->minY = -30.0f;
    rotate->maxY = 30.0f;
    rotate->minX = -10.0f;
    rotate->maxX = 20.0f;
    scene.Step(Seconds{kFrame});  // the frame time the turns use
  }

  // Yaw is the local y angle and pitch the local z angle. Both are normalized so that a small
  // negative turn does not read as nearly 360.
  float Yaw() const { return RotateInput::Normalized(rotate->transform().LocalEulerAngles().y); }
  float Pitch() const { return RotateInput::Normalized(rotate->transform().LocalEulerAngles().z); }

  TestScene scene;
  RotateInput* rotate = nullptr;
};

// The range includes -180 but not 180: 180 becomes -180, -190 + 360 gives 170, and 725 - 720 gives
// 5.
TEST(RotateInputAngles, NormalizeIntoHalfOpenRange) {
  struct Case {
    float in, out;
  };
  for (const Case& c : {Case{0, 0}, Case{350, -10}, Case{180, -180}, Case{-190, 170}, Case{725, 5}}) {
    EXPECT_FLOAT_EQ(RotateInput::Normalized(c.in), c.out) << c.in;
  }
}

// The limit is checked against the angle plus the raw input, while the turn itself is the input
// times rotateSpeed times the frame time. A refused step turns nothing at all; it is not cut down
// to the limit.
TEST_F(RotateInputTest, YawStepsUnlessAngleAndRawInputPassTheLimit) {
  struct Case {
    float startYaw, yy;
    bool turns;
    const char* why;
  };
  const Case cases[] = {
      {29.0f, 2.0f, false, "29 + 2 passes 30 although the step turned would be 0.08"},
      {29.0f, 1.0f, true, "29 + 1 ends on the limit"},
      {-29.0f, -2.0f, false, "the lower limit alike"},
      {-29.0f, 2.0f, true, "turning back from a limit"},
      {10.0f, 0.0f, false, "no input, no turn"},
      {330.0f, 1.0f, true, "330 reads as -30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rotate->transform().LocalEulerAngles({0.0f, c.startYaw, 0.0f});
    rotate->RotateBarell(c.yy, 0.0f);
    const float turned = c.turns ? c.yy * rotate->rotateSpeed * static_cast<float>(kFrame) : 0.0f;
    EXPECT_NEAR(Yaw(), RotateInput::Normalized(c.startYaw) + turned, 1e-3f);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-3f);
  }
}

// With limits -10 and 20, 19 + 2 = 21 and -9 - 2 = -11 are refused, while 19 + 1 = 20 just fits.
TEST_F(RotateInputTest, PitchStepsWithinItsOwnLimits) {
  struct Case {
    float startPitch, xx;
    bool turns;
  };
  for (const Case& c :
       {Case{19.0f, 2.0f, false}, Case{19.0f, 1.0f, true}, Case{-9.0f, -2.0f, false}, Case{0.0f, -5.0f, true}}) {
    SCOPED_TRACE(testing::Message() << c.startPitch << " by " << c.xx);
    rotate->transform().LocalEulerAngles({0.0f, 0.0f, c.startPitch});
    rotate->RotateBarell(0.0f, c.xx);
    const float turned = c.turns ? c.xx * rotate->rotateSpeed * static_cast<float>(kFrame) : 0.0f;
    EXPECT_NEAR(Pitch(), c.startPitch + turned, 1e-3f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
  }
}

// Even zero input levels the roll of 12 degrees, and the yaw of 20 and pitch of 5 must survive it.
TEST_F(RotateInputTest, EveryCallLevelsTheWorldXAngle) {
  rotate->transform().Rotation(Quaternion::Euler(12.0f, 20.0f, 5.0f));
  rotate->RotateBarell(0.0f, 0.0f);
  const glm::vec3 euler = rotate->transform().EulerAngles();
  EXPECT_NEAR(RotateInput::Normalized(euler.x), 0.0f, 1e-3f);
  EXPECT_NEAR(euler.y, 20.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 5.0f, 1e-3f);
}

TEST_F(RotateInputTest, PausedFramesDoNotTurn) {
  scene.TimeScale(0.0f);
  // The step makes the zero time scale reach the frame time. Both inputs of 5 are within the
  // limits, so only the zero frame time can hold the crossbow still.
  scene.Step(Seconds{kFrame});
  rotate->RotateBarell(5.0f, 5.0f);
  EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
  EXPECT_NEAR(Pitch(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace ck
