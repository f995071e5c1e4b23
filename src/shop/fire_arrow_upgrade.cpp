/*
 * Keeps the fire arrow unlock and its two level tracks, and copies them onto the arrow template.
 * The setters write the template and the preferences together, and Start replays the stored state
 * through them. Damage and time are written whether or not the unlock is owned; the unlock has a
 * flag of its own on the template.
 */
#include "shop/fire_arrow_upgrade.h"

#include "crossbow/bullet.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "save/preference_keys.h"
#include "shop/upgrade_levels.h"

namespace ck {

void FireArrowUpgrade::BuyFireArrow(bool bought) {
  _buyFireArrow = bought;
  if (bullet) bullet->_fireArrow = bought;
  // Not bought leaves the four buttons as the scene set them; they are switched only towards the
  // owned state.
  if (!bought) {
    scene().Service<PreferenceStore>().WriteInt(PreferenceKey::BuyFireArrow, 0);
    return;
  }
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::BuyFireArrow, 1);
  if (ButtonLock) ButtonLock->SetActive(false);
  if (ButtonTimeFire) ButtonTimeFire->SetActive(true);
  if (ButtonDamageFire) ButtonDamageFire->SetActive(true);
  if (noSelect) noSelect->SetActive(true);
}

void FireArrowUpgrade::IndexUpgradeFireDamage(int level) {
  _indexUpgradeFireDamage = level;
  if (bullet) bullet->_fireDamage = UpgradeLevels::Value(FireDamageUpgrade, level);
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeFireDamage, level);
}

void FireArrowUpgrade::IndexUpgradeFireTime(int level) {
  _indexUpgradeFireTime = level;
  if (bullet) bullet->_fireTime = UpgradeLevels::Value(FireTimeUpgrade, level);
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeFireTime, level);
}

// Level 0 costs nothing and burns for 10; level 14 costs 35000 and burns for 80.
void FireArrowUpgrade::Rr() {
  FireDamageUpgrade.clear();
  for (int k = 0; k <= 14; ++k) FireDamageUpgrade.emplace_back(2500 * k, static_cast<float>(10 + 5 * k));
}

void FireArrowUpgrade::Start() {
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  IndexUpgradeFireDamage(
      UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeFireDamage, FireDamageUpgrade, "fire arrows"));
  IndexUpgradeFireTime(UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeFireTime, FireTimeUpgrade, "fire arrows"));
  // Only a stored 1 counts as owned, so a missing key means not bought.
  BuyFireArrow(prefs.ReadInt(PreferenceKey::BuyFireArrow, 0) == 1);
}

}  // namespace ck
