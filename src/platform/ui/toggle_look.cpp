/*
 * Polls isOn and updates sprite and caption only when the state changed; the empty _shown forces
 * the first update.
 */
#include "platform/ui/toggle_look.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace ck {

void ToggleLook::Show() {
  if (!isOn) return;
  const bool on = isOn();
  if (_shown == on) return;
  _shown = on;
  if (face) face->Sprite(on ? onSprite : offSprite);
  if (caption) caption->Text(on ? kOnMark + words : words);
}

}  // namespace ck
