#pragma once

#include <glm/glm.hpp>

#include "platform/base/game_time.h"
#include "platform/tween/tween_handle.h"

namespace ck {

class Transform;

// Starts tweens on a node of a scene; they run in that scene's TweenRunner. Each takes
// `duration`, eases out-quadratically unless told otherwise, and never rounds its values.
class Tween {
 public:
  // World position, all of it or one coordinate (the others stay free to change).
  static TweenHandle Move(Transform& target, glm::vec3 position, Seconds duration);
  static TweenHandle MoveX(Transform& target, float x, Seconds duration);
  static TweenHandle MoveY(Transform& target, float y, Seconds duration);
  static TweenHandle MoveZ(Transform& target, float z, Seconds duration);
  static TweenHandle LocalMove(Transform& target, glm::vec3 localPosition, Seconds duration);
  // Local scale.
  static TweenHandle Scale(Transform& target, glm::vec3 scale, Seconds duration);
  static TweenHandle Scale(Transform& target, float uniformScale, Seconds duration);
  // Turns by Euler degrees about the node's own axes, on top of its orientation at the
  // start; a turn of more than 180 degrees goes the long way, as asked.
  static TweenHandle Rotate(Transform& target, glm::vec3 eulerDegrees, Seconds duration);
};

}  // namespace ck
