/*
 * Checks that the matrices used for drawing agree with the camera's own screen projection, and
 * that clip space has the expected signs and depth range. The first test pushes world points
 * through both paths and compares pixels and depth; the second uses bare projection and view
 * matrices with round numbers.
 */
#include "app/window_model/camera_matrices.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {
namespace {

// The drawn world must land where the game's own projection (aiming, markers over
// enemies) puts it; a wrong handedness shows up as a mirrored x.
TEST(CameraMatricesTest, DrawsWhereTheCameraProjects) {
  TestScene scene;
  GameObject& object = scene.CreateObject("MainCamera");
  object.transform().Position({8.0f, 7.0f, 0.0f});
  object.transform().LookAt({-30.0f, 0.0f, 0.0f});
  Camera& camera = object.AddComponent<Camera>();
  camera.FieldOfView(50.0f);
  const glm::vec2 screen(1280.0f, 720.0f);
  const glm::mat4 viewProjection = CameraMatrices::ViewProjection(camera, screen);

  for (const glm::vec3 point : {glm::vec3(-30, 0, 0), glm::vec3(-70, 0, -4), glm::vec3(-70, 0, 4),
                                glm::vec3(-1.5f, 3, 8), glm::vec3(-20, 5, -12)}) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    ASSERT_GT(clip.w, 0.0f);
    // Dividing by w gives -1 to 1 on each axis, and this maps that onto pixels: 0 lands at 640 of
    // 1280. There is no flip of y, so both sides must count rows from the same edge.
    const glm::vec2 pixels = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * screen;
    const glm::vec3 expected = camera.WorldToScreenPoint(point, screen);
    EXPECT_NEAR(pixels.x, expected.x, 0.01f) << point.x << " " << point.y << " " << point.z;
    EXPECT_NEAR(pixels.y, expected.y, 0.01f) << point.x << " " << point.y << " " << point.z;
    EXPECT_NEAR(clip.w, expected.z, 1e-3f);  // eye depth: in front of the camera
  }
}

TEST(CameraMatricesTest, ClipsBehindAndBeyondTheCamera) {
  // With the identity rotation the camera looks along +z, so z = -5 lies behind it.
  const glm::mat4 viewProjection = CameraMatrices::Projection(60.0f, {100, 100}, 0.5f, 100.0f) *
                                   CameraMatrices::View(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  const glm::vec4 behind = viewProjection * glm::vec4(0, 0, -5, 1);
  EXPECT_LT(behind.w, 0.0f);
  const glm::vec4 nearPlane = viewProjection * glm::vec4(0, 0, 0.5f, 1);
  const glm::vec4 farPlane = viewProjection * glm::vec4(0, 0, 100.0f, 1);
  // Depth runs from -1 at the near plane to 1 at the far plane, OpenGL's default clip range.
  EXPECT_NEAR(nearPlane.z / nearPlane.w, -1.0f, 1e-4f);
  EXPECT_NEAR(farPlane.z / farPlane.w, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace ck
