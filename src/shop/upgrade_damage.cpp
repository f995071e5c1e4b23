#include "shop/upgrade_damage.h"

namespace ck {

void UpgradeDamage::Buy() { BuyNextLevel(); }

void UpgradeDamage::BuyAd() { GrantNextLevel(); }

void UpgradeDamage::Start() { ReadDrawApply(); }

void UpgradeDamage::Apply(int /*level*/) {
  // arrow damage: the arrow template's _damage := Level(level).value once the arrow exists
}

}  // namespace ck
