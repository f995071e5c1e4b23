/*
 * Tints a veil at each update by whether a menu drawn beneath it is active.
 */
#include "cards/card_menu_backdrop.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace ck {

void CardMenuBackdrop::Update() {
  if (!veil) return;
  const Color wanted = MenuBeneathShown() ? overMenu : alone;
  // Writes the tint only when it changes.
  if (veil->Tint() != wanted) veil->Tint(wanted);
}

bool CardMenuBackdrop::MenuBeneathShown() const {
  return std::any_of(menusBeneath.begin(), menusBeneath.end(),
                     [](const Ref<GameObject>& menu) { return menu && menu->ActiveInHierarchy(); });
}

}  // namespace ck
