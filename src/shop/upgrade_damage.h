#pragma once

#include "shop/upgrade_item_of.h"

namespace ck {

class Bullet;
class CrossbowUpgrade;

// The quick item for arrow damage.
class UpgradeDamage : public UpgradeItemOf<UpgradeDamage> {
 public:
  Ref<Bullet> _bullet;  // the arrow template; its body-hit damage is the level's value
  // The crossbow damage track adds to that value; with it set, the track writes the sum.
  Ref<CrossbowUpgrade> _crossbowUpgrade;

 protected:
  void Apply(int level) override;
};

}  // namespace ck
