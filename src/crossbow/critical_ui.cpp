/*
 * Projects a world position through mainCamera, places the marker there and raises it with a short
 * tween whose completion hides it. Start keeps one shared instance and removes the object of a
 * later one.
 */
#include "crossbow/critical_ui.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/view/camera.h"

namespace ck {

void CriticalUI::Start() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    scene().Remove(gameObject());
  }
}

void CriticalUI::Active(Transform& node) {
  if (!mainCamera) return;
  const glm::vec3 screen = mainCamera->WorldToScreenPoint(node.Position());
  // A point behind the camera projects mirrored onto the screen: show nothing.
  if (screen.z <= 0.0f) return;
  if (_image) _image->Enabled(true);
  if (_rectTransform) _rectTransform->ScreenPosition(glm::vec2(screen));
  const glm::vec3 from = transform().Position();
  // Holds a Ref and tests it, because the marker may be removed before the tween ends.
  Tween::Move(transform(), from + glm::vec3(0.0f, kRise, 0.0f), kRiseTime).OnComplete([self = Ref<CriticalUI>(this)] {
    if (self) self->TurnOff();
  });
}

void CriticalUI::TurnOff() {
  if (_image) _image->Enabled(false);
}

}  // namespace ck
