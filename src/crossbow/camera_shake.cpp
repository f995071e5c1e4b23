/*
 * Keeps one shared instance, removing the object of a later one, and triggers the shake.
 */
#include "crossbow/camera_shake.h"

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void CameraShake::Start() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    scene().Remove(gameObject());
  }
}

void CameraShake::ShakeCamera() {
  // Back to the origin first, so a leftover offset does not carry into the shake.
  transform().Position(glm::vec3(0.0f));
  if (CamerShakeAnimator) CamerShakeAnimator->SetTrigger("CameraShakeTrigger");
}

void CameraShake::ResetPosition() { transform().Position(glm::vec3(0.0f)); }

}  // namespace ck
