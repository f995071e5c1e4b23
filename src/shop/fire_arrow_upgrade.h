#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shop/upgrade.h"

namespace ck {

class Bullet;
class GameObject;

// Fire arrows from the shop: an unlock, then the burn's damage and time as level tracks.
// Once bought, every arrow sets the enemy it hits burning with the two tracks' values.
class FireArrowUpgrade : public Behaviour<FireArrowUpgrade> {
 public:
  int Price = 0;  // of the unlock
  Ref<GameObject> ButtonDamageFire;
  Ref<GameObject> ButtonTimeFire;
  Ref<GameObject> ButtonLock;
  Ref<GameObject> noSelect;
  std::vector<Upgrade> FireDamageUpgrade;  // burn damage; a third of it per tick
  std::vector<Upgrade> FireTimeUpgrade;    // burn time, seconds
  Ref<Bullet> bullet;                      // the arrow template that carries the burn

  bool BuyFireArrow() const { return _buyFireArrow; }
  void BuyFireArrow(bool bought);
  int IndexUpgradeFireDamage() const { return _indexUpgradeFireDamage; }
  void IndexUpgradeFireDamage(int level);
  int IndexUpgradeFireTime() const { return _indexUpgradeFireTime; }
  void IndexUpgradeFireTime(int level);

  // Authoring: the fire damage table by its rule, 15 levels at 2500 coins a level.
  void Rr();

  void Start() override;

 private:
  bool _buyFireArrow = false;
  int _indexUpgradeFireDamage = 0;
  int _indexUpgradeFireTime = 0;
};

}  // namespace ck
