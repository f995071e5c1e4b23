#pragma once

#include <memory>

#include "shop/upgrade_item.h"

namespace ck {

class Animator;
class CrossbowUpgrade;

// The quick item for the crossbow's pace of fire.
class UpgradeSpeed : public UpgradeItem {
 public:
  Ref<Animator> animator;  // the crossbow's; "Speed" gets the level's value + 1
  // The shot speed track multiplies that; with it set, the track writes the product.
  Ref<CrossbowUpgrade> _crossbowUpgrade;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<UpgradeSpeed>(*this); }

  // The "Speed" that stands with this item's level, as every writer of it applies it.
  float Speed() const;

  void Buy() override;
  void BuyAd() override;

  // Takes the place of the item's own enable behaviour: the pace is re-applied too.
  void OnEnable() override;

 protected:
  void Apply(int level) override;
};

}  // namespace ck
