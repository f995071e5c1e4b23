/*
 * Clears stale upgrade texts when the level-up menu appears and hands resuming to the shared panel
 * check.
 */
#include "cards/open_menu_levl_up.h"

#include "cards/card_panels.h"
#include "cards/upgrades_cards.h"

namespace ck {

void OpenMenuLevlUp::OnEnable() {
  if (_upgradesCards) _upgradesCards->AllCloseUpgradeTextActive();
}

void OpenMenuLevlUp::OnDisable() { ResumeWhenNoPanel(scene(), _systemManager); }

}  // namespace ck
