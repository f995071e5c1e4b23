/*
 * Leaves the arrow's damage to a linked crossbow track and writes the level's value itself only
 * without one.
 */
#include "shop/upgrade_damage.h"

#include "crossbow/bullet.h"
#include "shop/crossbow_upgrade.h"

namespace ck {

void UpgradeDamage::Apply(int level) {
  if (_crossbowUpgrade) {
    _crossbowUpgrade->ApplyDamage();
  } else if (_bullet) {
    _bullet->_damage = Level(level).value;
  }
}

}  // namespace ck
