#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shop/upgrade.h"

namespace ck {

class BaseManager;

// The base's permanent upgrades: extra maximum hit points and regeneration. Each level is
// stored, and handed to the base at once.
class BaseUpgrade : public Behaviour<BaseUpgrade> {
 public:
  Ref<BaseManager> baseManager;
  // Hit points added to the quick health item's maximum (level 0 adds none).
  std::vector<Upgrade> MaxHpUpgrade;
  // Hit points healed per regeneration tick; level 0 heals none.
  std::vector<Upgrade> RengenUpgrade;
  // Seconds between the ticks of the shop's regeneration, until a regeneration card sets its own.
  float rengenTime = 5.0f;

  int IndexUpgradeMaxHp() const { return _indexUpgradeMaxHp; }
  // Stores the level and revives the base at its new maximum.
  void IndexUpgradeMaxHp(int level);
  int IndexUpgradeRengen() const { return _indexUpgradeRengen; }
  // Stores the level and switches the base's regeneration on when the level heals.
  void IndexUpgradeRengen(int level);
  // The whole hit points the current maximum hit points level adds.
  int MaxHpBonus() const;

  // Authoring: the regeneration table by its rule, 11 levels at 500 coins a level.
  void Rr();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Hands the base the hit points of the current maximum hit points level.
  void WriteMaxHpBonus();

  int _indexUpgradeMaxHp = 0;
  int _indexUpgradeRengen = 0;
};

}  // namespace ck
