/*
 * Rewrites each record of the linked item's table in place: level 0 becomes price 0 and value 1,
 * level 3 price 750 and about 1.3.
 */
#include "shop/upgrade_asdadasdasdasdasd.h"

#include "shop/upgrade_item.h"

namespace ck {

namespace {
constexpr int kPriceStep = 250;
constexpr float kFirstValue = 1.0f;
constexpr float kValueStep = 0.1f;
}  // namespace

void UpgradeASDADASDASDASDASD::ASASDASD() {
  if (!UpgradeItem) return;
  float value = kFirstValue;
  int price = 0;
  for (Upgrade& level : UpgradeItem->_upgrades) {
    level = Upgrade(price, value);
    price += kPriceStep;
    value += kValueStep;
  }
}

}  // namespace ck
