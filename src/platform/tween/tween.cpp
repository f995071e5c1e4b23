#include "platform/tween/tween.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

namespace {

TweenHandle Start(Transform& target, TweenRunner::Channel channel, glm::bvec3 axes, glm::vec3 to, float seconds) {
  TweenRunner& runner = target.gameObject().scene().System<TweenRunner>();
  return TweenHandle(runner.Start(target, channel, axes, to, seconds));
}

}  // namespace

TweenHandle Tween::Move(Transform& target, glm::vec3 position, float seconds) {
  return Start(target, TweenRunner::Channel::Position, glm::bvec3(true), position, seconds);
}

TweenHandle Tween::MoveX(Transform& target, float x, float seconds) {
  return Start(target, TweenRunner::Channel::Position, {true, false, false}, glm::vec3(x, 0.0f, 0.0f), seconds);
}

TweenHandle Tween::MoveY(Transform& target, float y, float seconds) {
  return Start(target, TweenRunner::Channel::Position, {false, true, false}, glm::vec3(0.0f, y, 0.0f), seconds);
}

TweenHandle Tween::MoveZ(Transform& target, float z, float seconds) {
  return Start(target, TweenRunner::Channel::Position, {false, false, true}, glm::vec3(0.0f, 0.0f, z), seconds);
}

TweenHandle Tween::LocalMove(Transform& target, glm::vec3 localPosition, float seconds) {
  return Start(target, TweenRunner::Channel::LocalPosition, glm::bvec3(true), localPosition, seconds);
}

TweenHandle Tween::Scale(Transform& target, glm::vec3 scale, float seconds) {
  return Start(target, TweenRunner::Channel::Scale, glm::bvec3(true), scale, seconds);
}

TweenHandle Tween::Scale(Transform& target, float uniformScale, float seconds) {
  return Scale(target, glm::vec3(uniformScale), seconds);
}

TweenHandle Tween::Rotate(Transform& target, glm::vec3 eulerDegrees, float seconds) {
  return Start(target, TweenRunner::Channel::Rotation, glm::bvec3(true), eulerDegrees, seconds);
}

}  // namespace ck
