#include "cards/open_menu_levl_up.h"

#include "cards/upgrades_cards.h"

namespace ck {

void OpenMenuLevlUp::OnEnable() {
  if (_upgradesCards) _upgradesCards->AllCloseUpgradeTextActive();
}

}  // namespace ck
