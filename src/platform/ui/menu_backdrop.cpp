/*
 * Tints the veil by whether a menu beneath is showing, writing the tint only when it differs.
 */
#include "platform/ui/menu_backdrop.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace ck {

void MenuBackdrop::Update() {
  if (!veil) return;
  const Color wanted = MenuBeneathShown() ? overMenu : alone;
  if (veil->Tint() != wanted) veil->Tint(wanted);
}

bool MenuBackdrop::MenuBeneathShown() const {
  // An empty list or a reference to no menu counts as not shown.
  return std::any_of(menusBeneath.begin(), menusBeneath.end(),
                     [](const Ref<GameObject>& menu) { return menu && menu->ActiveInHierarchy(); });
}

}  // namespace ck
