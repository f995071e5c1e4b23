#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Camera;

// Makes a camera also keep a depth texture, for effects that read scene depth, on the
// rendering paths that do not have one anyway.
class CameraDepthRenderActive : public Behaviour<CameraDepthRenderActive> {
 public:
  Ref<Camera> camera;  // the camera on this object when left empty

  void Awake() override;
  void Start() override;
};

}  // namespace ck
