#pragma once

#include "shop/upgrade_item_of.h"

namespace ck {

class MoneyManager;

// The quick item that multiplies every coin payout: the registered item writes its value
// into the balance's loot-coin factor.
class UpgradeLootCoins : public UpgradeItemOf<UpgradeLootCoins> {
 public:
  // The registered loot-coin item; every coin payout is multiplied by its value.
  static inline Ref<UpgradeLootCoins> instance;

  Ref<MoneyManager> money;

  float GetValueLootCoin() const { return CurrentValue(); }

  void Awake() override;
  void OnDestroy() override;

 protected:
  void LevelChanged() override;

 private:
  bool _registered = false;  // this is the instance
};

}  // namespace ck
