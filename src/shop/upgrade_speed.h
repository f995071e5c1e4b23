#pragma once

#include <memory>

#include "shop/upgrade_item.h"

namespace ck {

class Animator;

// The quick item for the crossbow's pace of fire.
class UpgradeSpeed : public UpgradeItem {
 public:
  Ref<Animator> animator;  // the crossbow's; "Speed" gets the level's value + 1

  std::unique_ptr<Component> Clone() const override { return std::make_unique<UpgradeSpeed>(*this); }

  void Buy() override;
  void BuyAd() override;

  // Takes the place of the item's own enable behaviour: the pace is re-applied too.
  void OnEnable() override;

 protected:
  void Apply(int level) override;
};

}  // namespace ck
