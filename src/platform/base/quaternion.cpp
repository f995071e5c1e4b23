/*
 * Converts degree-based Euler angles, axis turns and look directions to glm quaternions, and reads
 * Euler angles back. ToEuler undoes the y * x * z product built in Euler, so the order in both
 * must change together.
 */
#include "platform/base/quaternion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace ck {

glm::quat Quaternion::Euler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Quaternion::ToEuler(glm::quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // m[col][row]; R = Ry * Rx * Rz, so R(1,2) = -sin(x).
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Near 90 degrees of pitch the cosine of x nears zero and so do these atan2 inputs, so y and z
  // can no longer be told apart.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: fold z into y
    // With z taken as 0, the first column is (cos y, 0, -sin y), which yields y alone.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::quat Quaternion::AngleAxis(float degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Quaternion::LookRotation(glm::vec3 forward, glm::vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < 1e-12f) {  // up is parallel to forward: any right will do
    x = glm::cross(std::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), z);
  }
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Quaternion::Angle(glm::quat a, glm::quat b) {
  // q and -q are the same rotation, hence abs; the cap at 1 keeps rounding from making acos return
  // NaN.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

glm::quat Quaternion::RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // The first test also keeps a near-zero angle out of the division. For 90 degrees and a limit of
  // 30, slerp gets 1/3; a negative limit counts as 0.
  if (angle <= 1e-4f || angle <= maxDegrees) return glm::normalize(to);
  return glm::normalize(glm::slerp(from, to, std::max(maxDegrees, 0.0f) / angle));
}

float Quaternion::WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which must become 0.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

}  // namespace ck
