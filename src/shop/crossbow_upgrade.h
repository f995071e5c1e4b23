#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shop/upgrade.h"

namespace ck {

class Bullet;
class BulletFragment;
class Scrope;
class UpgradeDamage;
class UpgradeSpeed;

// The crossbow's permanent upgrades: arrow damage, pace of fire and arrow gravity. Each
// level is stored and applied to the arrow templates and the crossbow at once.
class CrossbowUpgrade : public Behaviour<CrossbowUpgrade> {
 public:
  Ref<Bullet> bullet;                            // the arrow template
  Ref<BulletFragment> bulletFragment;            // the fragment template
  Ref<Scrope> scrope;                            // its animator's "Speed" is the pace of fire
  std::vector<Upgrade> DamageUpgrade;            // body-hit damage added to the quick damage item's
  std::vector<Upgrade> SpeedShotUpgrade;         // pace of fire, the "Speed" of the shooting animation
  std::vector<Upgrade> GravitationArrowUpgrade;  // downward force on arrows in flight
  // The quick items that write the same targets; both sides compose them the same way.
  Ref<UpgradeDamage> upgradeDamage;
  Ref<UpgradeSpeed> upgradeSpeed;

  int IndexUpgradeDamage() const { return _indexUpgradeDamage; }
  void IndexUpgradeDamage(int level);
  int IndexUpgradeSpeedShot() const { return _indexUpgradeSpeedShot; }
  void IndexUpgradeSpeedShot(int level);
  int IndexUpgradeGravitationArrow() const { return _indexUpgradeGravitationArrow; }
  void IndexUpgradeGravitationArrow(int level);

  // What stands on the arrow template: the quick damage item's value plus this track's
  // (the track's alone without the item).
  float ArrowDamage() const;
  // What stands on "Speed": this track's value times one plus the quick speed item's.
  float PaceOfFire() const;
  void ApplyDamage();
  void ApplySpeed();

  // Authoring: the shot speed table by its rule, 161 levels.
  void Rr();

  void Start() override;

 private:
  int _indexUpgradeDamage = 0;
  int _indexUpgradeSpeedShot = 0;
  int _indexUpgradeGravitationArrow = 0;
};

}  // namespace ck
