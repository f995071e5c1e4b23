#pragma once

#include <memory>

#include "shop/upgrade_item.h"

namespace ck {

class BaseManager;

// The quick item for the base's maximum hit points.
class UpgradeHealth : public UpgradeItem {
 public:
  Ref<BaseManager> _base;  // the level's value is its maximum hit points

  std::unique_ptr<Component> Clone() const override { return std::make_unique<UpgradeHealth>(*this); }

  void Buy() override;
  void BuyAd() override;

  void Start() override;

 protected:
  void Apply(int level) override;
};

}  // namespace ck
