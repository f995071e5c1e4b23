#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class UpgradeDamage;
class UpgradeSpeed;

// Authoring command: gives the speed item the damage item's prices, level by level.
class FillUpgrade : public Behaviour<FillUpgrade> {
 public:
  Ref<UpgradeDamage> upgradeDamage;
  Ref<UpgradeSpeed> upgradeSpeed;

  // Copies the prices of every level both tables have; values stay.
  void asdasdasd();
};

}  // namespace ck
