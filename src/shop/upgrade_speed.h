#pragma once

#include "shop/upgrade_item_of.h"

namespace ck {

class Animator;

// The quick item for the crossbow's pace of fire.
class UpgradeSpeed : public UpgradeItemOf<UpgradeSpeed> {
 public:
  Ref<Animator> animator;  // the crossbow's; "Speed" gets the level's value + 1

  // Takes the place of the item's own enable behaviour: the pace is re-applied too.
  void OnEnable() override;
  // Nothing at the first start: the enable step has applied the level, and the crossbow's
  // own reset may have set the pace since.
  void Start() override {}

 protected:
  void Apply(int level) override;
};

}  // namespace ck
