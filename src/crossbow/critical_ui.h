#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Camera;
class Image;
class Transform;
class UiRect;

// The critical-hit marker: shown on the screen where the arrow is, it rises a little and
// hides again. The crossbow keeps `mainCamera` on the camera in use.
class CriticalUI : public Behaviour<CriticalUI> {
 public:
  static constexpr float kRise = 35.0f;  // screen pixels
  static constexpr Seconds kRiseTime{0.1};

  Ref<Camera> mainCamera;
  static inline Ref<CriticalUI> instance;
  Ref<Image> _image;
  Ref<UiRect> _rectTransform;  // where the marker is placed

  // Shows the marker over the node's position, unless that lies behind the camera.
  void Active(Transform& node);

  void Start() override;

 private:
  void TurnOff();
};

}  // namespace ck
