#pragma once

#include <glm/glm.hpp>

#include "platform/tween/tween_handle.h"

namespace ck {

class Transform;

// Starts tweens on a node of a scene; they run in that scene's TweenRunner. Each takes
// `seconds`, eases out-quadratically unless told otherwise, and never rounds its values.
class Tween {
 public:
  // World position, all of it or one coordinate (the others stay free to change).
  static TweenHandle Move(Transform& target, glm::vec3 position, float seconds);
  static TweenHandle MoveX(Transform& target, float x, float seconds);
  static TweenHandle MoveY(Transform& target, float y, float seconds);
  static TweenHandle MoveZ(Transform& target, float z, float seconds);
  static TweenHandle LocalMove(Transform& target, glm::vec3 localPosition, float seconds);
  // Local scale.
  static TweenHandle Scale(Transform& target, glm::vec3 scale, float seconds);
  static TweenHandle Scale(Transform& target, float uniformScale, float seconds);
  // Turns by Euler degrees about the node's own axes, on top of its orientation at the
  // start; a turn of more than 180 degrees goes the long way, as asked.
  static TweenHandle Rotate(Transform& target, glm::vec3 eulerDegrees, float seconds);
};

}  // namespace ck
