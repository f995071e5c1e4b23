#pragma once

#include <memory>

#include "shop/upgrade_item.h"

namespace ck {

// The quick item for arrow damage.
class UpgradeDamage : public UpgradeItem {
 public:
  // The arrow template joins here once the arrow exists; its damage is the level's value.

  std::unique_ptr<Component> Clone() const override { return std::make_unique<UpgradeDamage>(*this); }

  void Buy() override;
  void BuyAd() override;

  void Start() override;

 protected:
  void Apply(int level) override;
};

}  // namespace ck
