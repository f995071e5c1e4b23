/*
 * Both turning methods read the node's local angles, wrap them to compare with signed limits, turn
 * the node, then rewrite its world rotation with x at zero. RotateBarell scales its input by speed
 * and frame time, while TurnBy takes finished angles and needs no clock.
 */
#include "crossbow/rotate_input.h"

#include <algorithm>
#include <cmath>

#include "platform/base/quaternion.h"
#include "platform/core/transform.h"

namespace ck {

// Adding 540 keeps the outer operand positive even for negative angles: 350 becomes 890, then 170,
// then -10.
float RotateInput::Normalized(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 540.0f, 360.0f) - 180.0f; }

void RotateInput::RotateBarell(float yy, float xx) {
  Transform& node = transform();
  const glm::vec3 local = node.LocalEulerAngles();
  const float yaw = Normalized(local.y);
  const float pitch = Normalized(local.z);
  const float step = rotateSpeed * static_cast<float>(Time().deltaTime.value);

  if ((yy < 0.0f && yaw + yy >= minY) || (yy > 0.0f && yaw + yy <= maxY))
    node.Rotate(node.Up() * (yy * step), Space::Self);
  // The pitch test reads the angle from before the yaw step.
  if ((xx < 0.0f && pitch + xx >= minX) || (xx > 0.0f && pitch + xx <= maxX))
    node.Rotate(node.Forward() * (xx * step), Space::Self);

  // Levelled after every call: no roll about the world x axis.
  const glm::vec3 world = node.EulerAngles();
  node.Rotation(Quaternion::Euler(0.0f, world.y, world.z));
}

void RotateInput::TurnBy(float yawDegrees, float pitchDegrees) {
  Transform& node = transform();
  const glm::vec3 local = node.LocalEulerAngles();
  // Ordering the limits first matters because std::clamp is undefined when its low bound exceeds
  // its high one.
  const float yaw = std::clamp(Normalized(local.y) + yawDegrees, std::min(minY, maxY), std::max(minY, maxY));
  const float pitch = std::clamp(Normalized(local.z) + pitchDegrees, std::min(minX, maxX), std::max(minX, maxX));
  node.LocalRotation(Quaternion::Euler(0.0f, yaw, pitch));
  const glm::vec3 world = node.EulerAngles();
  node.Rotation(Quaternion::Euler(0.0f, world.y, world.z));
}

}  // namespace ck
