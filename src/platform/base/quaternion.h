#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ck {

// Rotation helpers in the game's convention: degrees; Euler angles (x, y, z) turn z about
// z, then x about x, then y about y; reading back gives each angle in [0, 360).
class Quaternion {
 public:
  static glm::quat Euler(glm::vec3 degrees);
  static glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
  static glm::vec3 ToEuler(glm::quat rotation);
  static glm::quat AngleAxis(float degrees, glm::vec3 axis);
  // The rotation whose forward is `forward` and whose up is as near `up` as it can be.
  static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
  // Turns `from` toward `to` by at most `maxDegrees`.
  static glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
  static float Angle(glm::quat a, glm::quat b);
  // Wraps into [0, 360).
  static float WrapDegrees(float degrees);
};

}  // namespace ck
