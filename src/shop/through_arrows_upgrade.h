#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shop/upgrade.h"

namespace ck {

class Bullet;
class BulletFragment;
class GameObject;

// Through arrows from the shop: an unlock, then the damage carried on after passing
// through and the chance to pass, as level tracks. (The С of "Сhance" is the Cyrillic Es,
// as in the stored key, so old saves still read.) The chance reaches the arrows only once
// through arrows are bought; before that the unlock would sell nothing.
class ThroughArrowsUpgrade : public Behaviour<ThroughArrowsUpgrade> {
 public:
  Ref<Bullet> bullet;                  // the arrow template
  Ref<BulletFragment> bulletFragment;  // the fragment template
  int Price = 0;                       // of the unlock
  Ref<GameObject> ButtonDamageThroughArrows;
  Ref<GameObject> ButtonСhanceThrough;
  Ref<GameObject> ButtonLock;
  Ref<GameObject> noSelect;
  std::vector<Upgrade> DamageThroughArrowsUpgrade;
  std::vector<Upgrade> СhanceThroughUpgrade;  // per cent

  bool BuyThroughArrows() const { return _buyThroughArrows; }
  void BuyThroughArrows(bool bought);
  int IndexUpgradeDamageThroughArrows() const { return _indexUpgradeDamageThroughArrows; }
  void IndexUpgradeDamageThroughArrows(int level);
  int IndexUpgradeСhanceThrough() const { return _indexUpgradeСhanceThrough; }
  void IndexUpgradeСhanceThrough(int level);

  // Authoring: the through-arrow damage table by its rule, 15 levels at 2500 coins a level.
  void Rr();

  void Start() override;

 private:
  void ApplyChance();

  bool _buyThroughArrows = false;
  int _indexUpgradeDamageThroughArrows = 0;
  int _indexUpgradeСhanceThrough = 0;
};

}  // namespace ck
