#pragma once

#include "shop/upgrade_item_of.h"

namespace ck {

class BaseManager;

// The quick item for the base's maximum hit points.
class UpgradeHealth : public UpgradeItemOf<UpgradeHealth> {
 public:
  Ref<BaseManager> _base;  // the level's value is its maximum hit points

  void OnDestroy() override;

 protected:
  void Apply(int level) override;
  void LevelChanged() override;
};

}  // namespace ck
