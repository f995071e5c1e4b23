/*
 * Turns each kind of tween into a channel, a mask of moving coordinates and a goal, and hands
 * these to the runner of the target's scene. The returned handle is then used to change the
 * easing, the clock or the callback. The target must belong to a scene, since the runner is found
 * through its game object.
 */
#include "platform/tween/tween.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

namespace {

TweenHandle Start(Transform& target, TweenRunner::Channel channel, glm::bvec3 axes, glm::vec3 to, Seconds duration) {
  TweenRunner& runner = target.gameObject().scene().System<TweenRunner>();
  return TweenHandle(runner.Start(target, channel, axes, to, duration));
}

}  // namespace

TweenHandle Tween::Move(Transform& target, glm::vec3 position, Seconds duration) {
  return Start(target, TweenRunner::Channel::Position, glm::bvec3(true), position, duration);
}

TweenHandle Tween::MoveX(Transform& target, float x, Seconds duration) {
  // The zeros for y and z are never applied, because the mask leaves those coordinates out. MoveX
  // and MoveY can therefore run on one node together.
  return Start(target, TweenRunner::Channel::Position, {true, false, false}, glm::vec3(x, 0.0f, 0.0f), duration);
}

TweenHandle Tween::MoveY(Transform& target, float y, Seconds duration) {
  return Start(target, TweenRunner::Channel::Position, {false, true, false}, glm::vec3(0.0f, y, 0.0f), duration);
}

TweenHandle Tween::MoveZ(Transform& target, float z, Seconds duration) {
  return Start(target, TweenRunner::Channel::Position, {false, false, true}, glm::vec3(0.0f, 0.0f, z), duration);
}

TweenHandle Tween::LocalMove(Transform& target, glm::vec3 localPosition, Seconds duration) {
  return Start(target, TweenRunner::Channel::LocalPosition, glm::bvec3(true), localPosition, duration);
}

TweenHandle Tween::Scale(Transform& target, glm::vec3 scale, Seconds duration) {
  return Start(target, TweenRunner::Channel::Scale, glm::bvec3(true), scale, duration);
}

TweenHandle Tween::Scale(Transform& target, float uniformScale, Seconds duration) {
  return Scale(target, glm::vec3(uniformScale), duration);
}

TweenHandle Tween::Rotate(Transform& target, glm::vec3 eulerDegrees, Seconds duration) {
  // The goal here is a turn to add, not a final orientation.
  return Start(target, TweenRunner::Channel::Rotation, glm::bvec3(true), eulerDegrees, duration);
}

}  // namespace ck
