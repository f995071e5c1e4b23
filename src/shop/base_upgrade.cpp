#include "shop/base_upgrade.h"

#include "battlefield/base_manager.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "save/preference_keys.h"
#include "shop/upgrade_levels.h"

namespace ck {

void BaseUpgrade::IndexUpgradeMaxHp(int level) {
  _indexUpgradeMaxHp = level;
  WriteMaxHpBonus();
  // Reset composes the maximum from the quick health item and this track.
  if (baseManager) baseManager->Reset();
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeMaxHp, level);
}

void BaseUpgrade::IndexUpgradeRengen(int level) {
  _indexUpgradeRengen = level;
  if (baseManager) {
    baseManager->renegValue = static_cast<int>(UpgradeLevels::Value(RengenUpgrade, level));
    // Without this the regeneration level would only act once a regeneration card is held.
    if (baseManager->renegValue > 0 && !baseManager->regenEnable) {
      baseManager->renegTime = rengenTime;
      baseManager->regenEnable = true;
    }
  }
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeRengen, level);
}

int BaseUpgrade::MaxHpBonus() const { return static_cast<int>(UpgradeLevels::Value(MaxHpUpgrade, _indexUpgradeMaxHp)); }

void BaseUpgrade::Rr() {
  std::vector<int> prices;
  // This gives 91 prices against 11 values. The shorter list ends the table, so its last level,
  // 10, costs 5000 and heals 10.
  for (int price = 0; price <= 45000; price += 500) prices.push_back(price);
  std::vector<float> values;
  for (int k = 0; k <= 10; ++k) values.push_back(static_cast<float>(k));
  RengenUpgrade.clear();
  for (std::size_t k = 0; k < prices.size() && k < values.size(); ++k) RengenUpgrade.emplace_back(prices[k], values[k]);
}

void BaseUpgrade::WriteMaxHpBonus() {
  if (baseManager) baseManager->_shopBonusHP = MaxHpBonus();
}

// Before any start: the base composes its maximum at its own first start.
void BaseUpgrade::Awake() { WriteMaxHpBonus(); }

void BaseUpgrade::OnDestroy() {
  if (baseManager) baseManager->_shopBonusHP.reset();
}

void BaseUpgrade::Start() {
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  IndexUpgradeMaxHp(UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeMaxHp, MaxHpUpgrade, "base upgrade"));
  IndexUpgradeRengen(UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeRengen, RengenUpgrade, "base upgrade"));
}

}  // namespace ck
