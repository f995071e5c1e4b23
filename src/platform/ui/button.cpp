/*
 * Turns a completed press into a click sound followed by the onClick event.
 */
#include "platform/ui/button.h"

#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/pointer_input.h"

namespace ck {

void Button::Press() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  if (!clickSound_.empty()) {
    scene().System<Audio>().Play(clickSound_, 1.0f, true, false, gameObject().Name(), gameObject().Handle(),
                                 Time().unscaledTime);
  }
  onClick.Invoke();
}

void Button::OnDisable() {
  // A scene may have no pointer input, so it is looked up and tested first.
  if (PointerInput* input = scene().FindSystem<PointerInput>()) input->Forget(*this);
}

}  // namespace ck
