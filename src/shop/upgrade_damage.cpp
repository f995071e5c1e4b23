#include "shop/upgrade_damage.h"

#include "crossbow/bullet.h"

namespace ck {

void UpgradeDamage::Apply(int level) {
  if (_bullet) _bullet->_damage = Level(level).value;
}

}  // namespace ck
