#pragma once

#include "shop/upgrade_item_of.h"

namespace ck {

class Bullet;

// The quick item for arrow damage.
class UpgradeDamage : public UpgradeItemOf<UpgradeDamage> {
 public:
  Ref<Bullet> _bullet;  // the arrow template; its body-hit damage is the level's value

 protected:
  void Apply(int level) override;
};

}  // namespace ck
