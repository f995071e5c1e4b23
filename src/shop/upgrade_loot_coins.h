#pragma once

#include "shop/upgrade_item_of.h"

namespace ck {

// The quick item that multiplies every coin payout.
class UpgradeLootCoins : public UpgradeItemOf<UpgradeLootCoins> {
 public:
  // The registered loot-coin item; every coin payout is multiplied by its value.
  static inline Ref<UpgradeLootCoins> instance;

  float GetValueLootCoin() const { return CurrentValue(); }

  void Awake() override;
};

}  // namespace ck
