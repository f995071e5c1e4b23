#include "platform/ui/button.h"

#include "platform/core/scene.h"
#include "platform/ui/pointer_input.h"

namespace ck {

void Button::Press() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::OnDisable() {
  if (PointerInput* input = scene().FindSystem<PointerInput>()) input->Forget(*this);
}

}  // namespace ck
