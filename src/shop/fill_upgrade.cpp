/*
 * Copies the price column of one quick item's table into the other's.
 */
#include "shop/fill_upgrade.h"

#include <algorithm>

#include "shop/upgrade_damage.h"
#include "shop/upgrade_speed.h"

namespace ck {

void FillUpgrade::asdasdasd() {
  if (!upgradeDamage || !upgradeSpeed) return;
  std::vector<Upgrade>& from = upgradeDamage->_upgrades;
  std::vector<Upgrade>& to = upgradeSpeed->_upgrades;
  // With 10 and 8 levels, the first 8 are copied; neither table is resized.
  const std::size_t shared = std::min(from.size(), to.size());
  for (std::size_t i = 0; i < shared; ++i) to[i].price = from[i].price;
}

}  // namespace ck
