/*
 * Keeps the unlock and two level tracks in step across three places: the fields here, the arrow
 * and fragment templates, and the preference store. Each public setter updates all three, so Start
 * restores the state by passing the stored values through those same setters. ApplyChance combines
 * the unlock with the chance level, so either may change first.
 */
#include "shop/through_arrows_upgrade.h"

#include "crossbow/bullet.h"
#include "crossbow/bullet_fragment.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "save/preference_keys.h"
#include "shop/upgrade_levels.h"

namespace ck {

void ThroughArrowsUpgrade::BuyThroughArrows(bool bought) {
  _buyThroughArrows = bought;
  ApplyChance();
  // Only a true value touches the buttons; false leaves them as they are.
  if (!bought) {
    scene().Service<PreferenceStore>().WriteInt(PreferenceKey::BuyThroughArrows, 0);
    return;
  }
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::BuyThroughArrows, 1);
  if (ButtonLock) ButtonLock->SetActive(false);
  if (ButtonDamageThroughArrows) ButtonDamageThroughArrows->SetActive(true);
  if (ButtonСhanceThrough) ButtonСhanceThrough->SetActive(true);
  if (noSelect) noSelect->SetActive(true);
}

void ThroughArrowsUpgrade::IndexUpgradeDamageThroughArrows(int level) {
  _indexUpgradeDamageThroughArrows = level;
  // A level outside the table yields a default record, so the damage would be 0.
  const float damage = UpgradeLevels::Value(DamageThroughArrowsUpgrade, level);
  if (bullet) bullet->СhanceThroughArrowDamage = damage;
  if (bulletFragment) bulletFragment->_damage = damage;
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeDamageThroughArrows, level);
}

void ThroughArrowsUpgrade::IndexUpgradeСhanceThrough(int level) {
  _indexUpgradeСhanceThrough = level;
  ApplyChance();
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeСhanceThrough, level);
}

void ThroughArrowsUpgrade::ApplyChance() {
  const float chance =
      _buyThroughArrows ? UpgradeLevels::Value(СhanceThroughUpgrade, _indexUpgradeСhanceThrough) : 0.0f;
  if (bullet) bullet->СhanceThrough = chance;
  if (bulletFragment) bulletFragment->СhanceThrough = chance;
}

void ThroughArrowsUpgrade::Rr() {
  // Cleared first, so running the command again does not append a second set.
  DamageThroughArrowsUpgrade.clear();
  // Level 0 is free with damage 30; level 14 costs 35000 and gives 100.
  for (int k = 0; k <= 14; ++k) DamageThroughArrowsUpgrade.emplace_back(2500 * k, static_cast<float>(30 + 5 * k));
}

void ThroughArrowsUpgrade::Start() {
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  // The setter writes the level back, so a stored level outside the table is replaced by the
  // clamped one.
  IndexUpgradeDamageThroughArrows(UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeDamageThroughArrows,
                                                      DamageThroughArrowsUpgrade, "through arrows"));
  IndexUpgradeСhanceThrough(
      UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeСhanceThrough, СhanceThroughUpgrade, "through arrows"));
  // The chance level set above gave 0 while the unlock was still false; this call applies it again
  // with the real unlock.
  BuyThroughArrows(prefs.ReadInt(PreferenceKey::BuyThroughArrows, 0) == 1);
}

}  // namespace ck
