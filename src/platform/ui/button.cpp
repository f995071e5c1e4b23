#include "platform/ui/button.h"

namespace ck {

void Button::Press() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  onClick.Invoke();
}

}  // namespace ck
