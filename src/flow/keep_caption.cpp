/*
 * Each frame picks one of two captions and writes it only on a change.
 */
#include "flow/keep_caption.h"

#include "battlefield/base_manager.h"
#include "platform/ui/label.h"

namespace ck {

void KeepCaption::Update() {
  if (!base || !label) return;
  // With maxHP 5 the warning shows at realHP 4; a maxHP of 1 never warns.
  const bool lastHit = base->maxHP > 1 && base->realHP == base->maxHP - 1;
  const char* text = lastHit ? kLastHit : kCalm;
  if (label->Text() != text) label->Text(text);
}

}  // namespace ck
