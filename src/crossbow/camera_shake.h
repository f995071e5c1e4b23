#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Animator;

// Shakes the camera by playing an animation on the shake node, which sits at the world
// origin with the cameras below it.
class CameraShake : public Behaviour<CameraShake> {
 public:
  static inline Ref<CameraShake> instance;
  Ref<Animator> CamerShakeAnimator;  // plays the shake on "CameraShakeTrigger"

  void ShakeCamera();
  void ResetPosition();

  void Start() override;
};

}  // namespace ck
