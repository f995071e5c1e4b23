/*
 * Maps a card kind to the label fields that describe it, so that showing, hiding and listing share
 * one table. Of holds that mapping; Show uses it for one kind, while All joins the results over
 * the known kinds for HideAll. A label added to the struct stays out of reach of these methods
 * until Of returns it.
 */
#include "cards/upgrade_labels.h"

#include "platform/core/game_object.h"
#include "platform/ui/label.h"

namespace ck {

// Returns pointers to the fields themselves, so a caller can also rebind a label; they are valid
// only while this object stays in place. Unassigned labels are included, which is why users test
// the reference behind the pointer too.
std::vector<Ref<Label>*> UpgradeLabels::Of(CardsType type) {
  switch (type) {
    case CardsType::CriticalDamage:
      return {&UpgradeCriticalDamagesChance, &UpgradeCriticalDamagesValueDamage};
    case CardsType::FragmentsArrows:
      return {&UpgradeFragmentsArrowsCount, &UpgradeFragmentsArrowsValueDamage};
    case CardsType::FireArrows:
      return {&UpgradeFireArrowsTime, &UpgradeFireArrowsValueDamage};
    case CardsType::Regeneration:
      return {&UpgradeRegenerationValue, &UpgradeRegenerationTime};
    case CardsType::MaxHealth:
      return {&UpgradeMaxHPValue};
    case CardsType::IceArrows:
      return {&UpgradeFreezeArrowsTime, &UpgradeFreezeArrowsValue};
    case CardsType::ThroughtArrows:
      return {&UpgradeThroughArrowsValueDamage, &UpgradeThroughArrowsChance};
    case CardsType::LightingBolt:
      return {&UpgradeLightingsCount, &UpgradeLightingsDamage, &UpgradeLightingsTime};
    case CardsType::Mine:
      return {&UpgradeMineCount, &UpgradeMineDamage, &UpgradeMineTime};
    case CardsType::Brevno:
      return {&UpgradeBrevnoDamage, &UpgradeBrevnoTime};
    case CardsType::BallLighting:
      return {&UpgradeBallLightingDamage, &UpgradeBallLightingCount, &UpgradeBallLightingTime};
    case CardsType::None:
    case CardsType::ShieldBraker:
      break;
  }
  return {};
}

std::vector<Ref<Label>*> UpgradeLabels::All() {
  std::vector<Ref<Label>*> all;
  for (CardsType kind : AllCardKinds()) {
    for (Ref<Label>* label : Of(kind)) all.push_back(label);
  }
  return all;
}

void UpgradeLabels::Show(CardsType type, bool shown) {
  for (Ref<Label>* label : Of(type)) {
    if (*label) (*label)->gameObject().SetActive(shown);
  }
}

void UpgradeLabels::HideAll() {
  for (Ref<Label>* label : All()) {
    if (*label) (*label)->gameObject().SetActive(false);
  }
}

}  // namespace ck
