/*
 * Projects world points to screen pixels through a vertical field of view that can widen on narrow
 * screens. A point is brought into the camera's own space, divided by its depth and mapped from
 * the range -1 to 1 onto the screen size. The clip setters keep far from falling below near,
 * whichever is set.
 */
#include "platform/view/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"

namespace ck {

namespace {
constexpr float kMinDepth = 1e-6f;
constexpr float kMinClip = 1e-3f;
}  // namespace

void Camera::FieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f); }

void Camera::MinHorizontalFieldOfView(float degrees) { minHorizontalFieldOfView_ = std::clamp(degrees, 0.0f, 179.0f); }

float Camera::FieldOfViewFor(glm::vec2 screenSize) const {
  if (minHorizontalFieldOfView_ <= 0.0f) return fieldOfView_;
  const float aspect = screenSize.x / std::max(screenSize.y, 1.0f);
  const float halfWidth = std::tan(glm::radians(minHorizontalFieldOfView_) * 0.5f);
  // On a 500 x 1000 screen the aspect is 0.5, so a 90 degree minimum gives 2 * atan(1 / 0.5),
  // about 127 degrees vertically.
  const float widened = glm::degrees(2.0f * std::atan(halfWidth / std::max(aspect, 1e-3f)));
  return std::clamp(std::max(fieldOfView_, widened), 1.0f, 179.0f);
}

void Camera::NearClip(float distance) {
  nearClip_ = std::max(distance, kMinClip);
  farClip_ = std::max(farClip_, nearClip_ + kMinClip);
}

void Camera::FarClip(float distance) { farClip_ = std::max(distance, nearClip_ + kMinClip); }

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
  const Transform& node = transform();
  const glm::vec3 view = glm::inverse(node.Rotation()) * (world - node.Position());
  // A point in the camera's plane has no projection; nudging it keeps the result finite.
  const float depth = std::abs(view.z) < kMinDepth ? std::copysign(kMinDepth, view.z) : view.z;
  const float halfHeight = std::tan(glm::radians(FieldOfViewFor(screenSize)) * 0.5f);
  const float aspect = screenSize.x / std::max(screenSize.y, 1.0f);
  const glm::vec2 ndc(view.x / (depth * halfHeight * aspect), view.y / (depth * halfHeight));
  // The returned z is the raw view depth, not the nudged one. It is negative behind the camera,
  // where x and y come out mirrored, so they are a usable position only while z is positive.
  return {(ndc.x + 1.0f) * 0.5f * screenSize.x, (ndc.y + 1.0f) * 0.5f * screenSize.y, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return WorldToScreenPoint(world, scene().System<Screen>().Size());
}

Camera* Camera::Main(const Scene& scene) {
  return scene.FindFirst<Camera>(
      [](const Camera& camera) { return camera.Enabled() && camera.gameObject().CompareTag(kMainCameraTag); });
}

}  // namespace ck
