#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/transform.h"
#include "platform/view/camera.h"

namespace ck {

// The main camera as OpenGL takes it.
//
// Handedness: the world is left-handed (+x right, +y up, +z forward) and a camera looks
// along its own +z. OpenGL's eye space is right-handed and looks along -z. The view is
// the inverse of the camera's pose (position and rotation; its scale is ignored) followed
// by a mirror of z, which maps one onto the other with x and y unchanged; then an ordinary
// right-handed perspective. The mirror also turns every triangle's winding on screen
// around, so the world renderer takes clockwise triangles as front faces.
struct CameraMatrices {
  static glm::mat4 View(glm::vec3 position, glm::quat rotation) {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    const glm::mat4 mirrorZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    return mirrorZ * glm::inverse(pose);
  }

  static glm::mat4 Projection(float fieldOfViewDegrees, glm::vec2 screenSize, float nearClip, float farClip) {
    const float aspect = screenSize.x / std::max(screenSize.y, 1.0f);
    return glm::perspectiveRH_NO(glm::radians(fieldOfViewDegrees), aspect, nearClip, farClip);
  }

  static glm::mat4 ViewProjection(const Camera& camera, glm::vec2 screenSize) {
    const Transform& node = camera.transform();
    return Projection(camera.FieldOfViewFor(screenSize), screenSize, camera.NearClip(), camera.FarClip()) *
           View(node.Position(), node.Rotation());
  }
};

}  // namespace ck
