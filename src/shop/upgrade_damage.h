#pragma once

#include <memory>

#include "shop/upgrade_item.h"

namespace ck {

class Bullet;

// The quick item for arrow damage.
class UpgradeDamage : public UpgradeItem {
 public:
  Ref<Bullet> _bullet;  // the arrow template; its body-hit damage is the level's value

  std::unique_ptr<Component> Clone() const override { return std::make_unique<UpgradeDamage>(*this); }

  void Buy() override;
  void BuyAd() override;

  void Start() override;

 protected:
  void Apply(int level) override;
};

}  // namespace ck
