#pragma once

#include "shop/upgrade_item_of.h"

namespace ck {

class CrossbowUpgrade;
class Scrope;

// The quick item for the crossbow's pace of fire.
class UpgradeSpeed : public UpgradeItemOf<UpgradeSpeed> {
 public:
  Ref<Scrope> scrope;  // the player's crossbow; its pace of fire gets the level's value + 1
  // The shot speed track multiplies that; with it set, the track writes the product.
  Ref<CrossbowUpgrade> _crossbowUpgrade;

  // The pace that stands with this item's level, as every writer of it applies it: the
  // value alone would stop the crossbow at a level value of 0.
  float Speed() const;

  // Takes the place of the item's own enable behaviour: the pace is re-applied too.
  void OnEnable() override;
  // Nothing at the first start: the enable step has applied the level, and the crossbow's
  // own reset may have set the pace since.
  void Start() override {}

 protected:
  void Apply(int level) override;
};

}  // namespace ck
