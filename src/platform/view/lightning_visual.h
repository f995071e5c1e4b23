#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Camera;

// The lightning bolt's look on an object: drawn turned toward the camera it is given, so
// a flat bolt always faces the one watching it.
class LightningVisual : public Behaviour<LightningVisual> {
 public:
  const Ref<ck::Camera>& Camera() const { return camera_; }
  void Camera(Ref<ck::Camera> camera) { camera_ = std::move(camera); }

 private:
  Ref<ck::Camera> camera_;
};

}  // namespace ck
