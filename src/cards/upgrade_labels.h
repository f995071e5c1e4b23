#pragma once

#include <vector>

#include "cards/cards_type.h"
#include "platform/core/ref.h"

namespace ck {

class Label;

// The 24 level-information labels of one card panel, by kind. The level-up menu's
// labels (on UpgradesCards), each card view and the one-card offer carry a set each.
struct UpgradeLabels {
  Ref<Label> UpgradeCriticalDamagesChance;
  Ref<Label> UpgradeCriticalDamagesValueDamage;
  Ref<Label> UpgradeFragmentsArrowsCount;
  Ref<Label> UpgradeFragmentsArrowsValueDamage;
  Ref<Label> UpgradeFireArrowsTime;
  Ref<Label> UpgradeFireArrowsValueDamage;
  Ref<Label> UpgradeRegenerationValue;
  Ref<Label> UpgradeRegenerationTime;
  Ref<Label> UpgradeMaxHPValue;
  Ref<Label> UpgradeFreezeArrowsTime;
  Ref<Label> UpgradeFreezeArrowsValue;
  Ref<Label> UpgradeThroughArrowsValueDamage;
  Ref<Label> UpgradeThroughArrowsChance;
  Ref<Label> UpgradeLightingsCount;
  Ref<Label> UpgradeLightingsDamage;
  Ref<Label> UpgradeLightingsTime;
  Ref<Label> UpgradeMineCount;
  Ref<Label> UpgradeMineDamage;
  Ref<Label> UpgradeMineTime;
  Ref<Label> UpgradeBrevnoDamage;
  Ref<Label> UpgradeBrevnoTime;
  Ref<Label> UpgradeBallLightingDamage;
  Ref<Label> UpgradeBallLightingCount;
  Ref<Label> UpgradeBallLightingTime;

  // The labels of one kind, in declaration order; none for None and ShieldBraker.
  std::vector<Ref<Label>*> Of(CardsType type);
  std::vector<Ref<Label>*> All();
  void Show(CardsType type, bool shown);
  void HideAll();
};

}  // namespace ck
