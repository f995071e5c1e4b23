#pragma once

#include <memory>

#include "shop/upgrade_item.h"

namespace ck {

// The quick item that multiplies every coin payout.
class UpgradeLootCoins : public UpgradeItem {
 public:
  // The registered loot-coin item; every coin payout is multiplied by its value.
  static inline Ref<UpgradeLootCoins> instance;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<UpgradeLootCoins>(*this); }

  void Buy() override;
  void BuyAd() override;

  float GetValueLootCoin() const { return CurrentValue(); }

  void Awake() override;
  void Start() override;
};

}  // namespace ck
