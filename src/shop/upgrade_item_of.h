#pragma once

#include <memory>

#include "shop/upgrade_item.h"

namespace ck {

// Base of the four quick items: supplies Clone, as Behaviour<T> does for components, so a
// copied item keeps its own fields; and the steps they share: Buy pays for the next level,
// BuyAd grants it, and the first start reads, redraws and applies the stored level.
template <class Derived>
class UpgradeItemOf : public UpgradeItem {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  Hook Hooks() const override { return HooksOf<Derived>(*this); }

  void Buy() override { BuyNextLevel(); }
  void BuyAd() override { GrantNextLevel(); }

  void Start() override { ReadDrawApply(); }
};

}  // namespace ck
