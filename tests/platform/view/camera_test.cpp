/*
 * Points placed at known angles and distances from a Camera are projected to pixels and compared
 * with positions worked out by trigonometry. The parameterised cases cover the view axis and the
 * widening of the vertical field on narrow screens; the plain tests cover the edges of the view
 * and the choice of main camera. WorldToScreenPoint gets its screen size as an argument almost
 * throughout, so the projection can be tested at sizes the scene does not have. Screen y grows
 * upwards, and z is the distance in front of the camera.
 */
#include "platform/view/camera.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/quaternion.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"

namespace ck {
namespace {

struct AxisCase {
  glm::vec3 position;
  glm::vec3 euler;
  glm::vec2 screen;
};

class CameraAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(CameraAxisTest, PointOnTheAxisLandsInTheCentre) {
  TestScene scene;
  Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
  camera.transform().Position(GetParam().position);
  // Angles are in degrees. The third case turns about three axes at once, so a wrong order of
  // rotations cannot hide behind a zero.
  camera.transform().Rotation(Quaternion::Euler(GetParam().euler));
  const glm::vec3 ahead = GetParam().position + camera.transform().Forward() * 25.0f;
  const glm::vec3 onScreen = camera.WorldToScreenPoint(ahead, GetParam().screen);
  EXPECT_NEAR(onScreen.x, GetParam().screen.x / 2, 1e-2f);
  EXPECT_NEAR(onScreen.y, GetParam().screen.y / 2, 1e-2f);
  EXPECT_NEAR(onScreen.z, 25.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraAxisTest,
                         ::testing::Values(AxisCase{{0, 0, 0}, {0, 0, 0}, {1920, 1080}},
                                           // behind the base, looking down the roads (along -x)
                                           AxisCase{{6, 4, 0}, {15, -90, 0}, {1920, 1080}},
                                           AxisCase{{-3, 2, 7}, {-30, 45, 10}, {720, 1280}}));

TEST(CameraTest, FieldOfViewSpansTheScreenHeight) {
  TestScene scene;
  Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
  camera.FieldOfView(60.0f);
  camera.transform().Rotation(Quaternion::Euler(0, -90, 0));  // forward is -x, right is +z
  // Half of the 60 degrees lies above the axis, so at distance 10 the top edge is 10 * tan(30),
  // about 5.77 units up.
  const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
  const glm::vec2 screen(1600, 900);
  const glm::vec3 top = camera.WorldToScreenPoint({-10, halfHeight, 0}, screen);
  EXPECT_NEAR(top.y, 900.0f, 1e-2f);
  EXPECT_NEAR(top.x, 800.0f, 1e-2f);
  // The half width is the half height times the aspect ratio 1600 / 900 = 16 / 9, about 10.26
  // units along +z.
  const glm::vec3 right = camera.WorldToScreenPoint({-10, 0, halfHeight * 16 / 9}, screen);
  EXPECT_NEAR(right.x, 1600.0f, 1e-2f);
  EXPECT_LT(camera.WorldToScreenPoint({10, 0, 0}, screen).z, 0.0f) << "behind the camera";

  // Without a size argument the projection takes the Screen system's size, so the same size must
  // give exactly the same point.
  scene.System<Screen>().Size(screen);
  EXPECT_EQ(camera.WorldToScreenPoint({-10, halfHeight, 0}), top);
}

struct WidthCase {
  glm::vec2 screen;
  float expectedVertical;  // degrees
};

class CameraMinWidthTest : public ::testing::TestWithParam<WidthCase> {};

// A vertical field of 40 degrees with at least 30 across: a wide screen keeps its 40, a
// screen held upright widens until 30 degrees fit across it, and the projection follows.
TEST_P(CameraMinWidthTest, NarrowScreensWidenTheVerticalField) {
  TestScene scene;
  Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
  camera.FieldOfView(40.0f);
  camera.MinHorizontalFieldOfView(30.0f);
  const glm::vec2 screen = GetParam().screen;
  EXPECT_NEAR(camera.FieldOfViewFor(screen), GetParam().expectedVertical, 0.05f);
  EXPECT_FLOAT_EQ(camera.FieldOfView(), 40.0f) << "the set field stays as set";

  // Half of the 30 degrees lies to the right of the axis: about 2.68 units at depth 10. For 540 x
  // 1170 the vertical field becomes 2 * atan(tan(15) * 1170 / 540), about 60.28 degrees.
  const float halfWidth = 10.0f * std::tan(glm::radians(15.0f));
  const float edge = camera.WorldToScreenPoint({halfWidth, 0, 10}, screen).x;
  if (GetParam().expectedVertical > 40.0f) {
    EXPECT_NEAR(edge, screen.x, 0.05f) << "exactly 30 degrees across";
  } else {
    EXPECT_LT(edge, screen.x) << "more than 30 degrees across";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraMinWidthTest,
                         ::testing::Values(WidthCase{{1280, 720}, 40.0f}, WidthCase{{720, 720}, 40.0f},
                                           WidthCase{{540, 1170}, 60.28f}, WidthCase{{100, 1000}, 139.07f}));

TEST(CameraTest, MainIsTheShownCameraTaggedMainCamera) {
  TestScene scene;
  Camera& scope = scene.CreateObject("Scope").AddComponent<Camera>();
  GameObject& normal = scene.CreateObject("Normal");
  Camera& third = normal.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene), nullptr);
  normal.Tag("MainCamera");
  EXPECT_EQ(Camera::Main(scene), &third);
  // With two cameras tagged, the one created first is returned, although it got its tag last.
  scope.gameObject().Tag("MainCamera");
  EXPECT_EQ(Camera::Main(scene), &scope);
  // An inactive object's camera is passed over even while it keeps the tag.
  scope.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(scene), &third);
}

}  // namespace
}  // namespace ck
