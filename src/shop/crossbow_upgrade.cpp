/*
 * Turns three upgrade levels into the numbers on the arrow templates and the crossbow. Each setter
 * takes a level, pushes the value it stands for to its target and writes the level to the
 * preferences. Start sends the stored levels through the same setters, so loading and buying share
 * one path. Damage and pace of fire also mix in a quick item's value, so they have apply methods
 * that can run again without a change of level.
 */
#include "shop/crossbow_upgrade.h"

#include "crossbow/bullet.h"
#include "crossbow/bullet_fragment.h"
#include "crossbow/scrope.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "save/preference_keys.h"
#include "shop/upgrade_damage.h"
#include "shop/upgrade_levels.h"
#include "shop/upgrade_speed.h"

namespace ck {

// The field is set first because ApplyDamage reads it back through ArrowDamage.
void CrossbowUpgrade::IndexUpgradeDamage(int level) {
  _indexUpgradeDamage = level;
  ApplyDamage();
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeDamage, level);
}

void CrossbowUpgrade::IndexUpgradeSpeedShot(int level) {
  _indexUpgradeSpeedShot = level;
  ApplySpeed();
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeSpeedShot, level);
}

void CrossbowUpgrade::IndexUpgradeGravitationArrow(int level) {
  _indexUpgradeGravitationArrow = level;
  // The table holds the downward force as a positive number: a value of 9 reaches both templates
  // as -9.
  const float gravity = -UpgradeLevels::Value(GravitationArrowUpgrade, level);
  if (bullet) bullet->_gravity = gravity;
  if (bulletFragment) bulletFragment->_gravity = gravity;
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::IndexUpgradeGravitationArrow, level);
}

float CrossbowUpgrade::ArrowDamage() const {
  const float track = UpgradeLevels::Value(DamageUpgrade, _indexUpgradeDamage);
  return upgradeDamage ? upgradeDamage->CurrentValue() + track : track;
}

float CrossbowUpgrade::PaceOfFire() const {
  const float track = UpgradeLevels::Value(SpeedShotUpgrade, _indexUpgradeSpeedShot);
  // A track value of 2.0 with a quick item at 0.25 gives 2.5; without the item the factor is 1.
  return track * (1.0f + (upgradeSpeed ? upgradeSpeed->CurrentValue() : 0.0f));
}

void CrossbowUpgrade::ApplyDamage() {
  if (bullet) bullet->_damage = ArrowDamage();
}

void CrossbowUpgrade::ApplySpeed() {
  if (scrope) scrope->PaceOfFire(PaceOfFire());
}

void CrossbowUpgrade::Rr() {
  // Prices and values by level band; each value is the float nearest its decimal, not a sum.
  std::vector<int> prices;
  std::vector<float> values;
  // Prices: level 21 costs 10000, level 22 costs 11000, level 110 costs 99000. Values: level 91 is
  // 10.0, level 92 is 10.5, level 151 is 40, level 159 is 48, and level 160 jumps to 50.
  for (int k = 0; k <= 160; ++k) {
    if (k == 0)
      prices.push_back(0);
    else if (k == 1)
      prices.push_back(250);
    else if (k <= 21)
      prices.push_back(500 * (k - 1));
    else if (k <= 110)
      prices.push_back(1000 * (k - 11));
    else
      prices.push_back(100000);

    if (k == 0)
      values.push_back(0.9f);
    else if (k <= 91)
      values.push_back(static_cast<float>(1.0 + 0.1 * (k - 1)));
    else if (k <= 151)
      values.push_back(static_cast<float>(10.0 + 0.5 * (k - 91)));
    else if (k <= 159)
      values.push_back(static_cast<float>(40 + (k - 151)));
    else
      values.push_back(50.0f);
  }
  // Cleared first, so running the command again replaces the table instead of growing it.
  SpeedShotUpgrade.clear();
  for (std::size_t k = 0; k < prices.size() && k < values.size(); ++k)
    SpeedShotUpgrade.emplace_back(prices[k], values[k]);
}

void CrossbowUpgrade::Start() {
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  IndexUpgradeDamage(UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeDamage, DamageUpgrade, "crossbow upgrade"));
  IndexUpgradeSpeedShot(
      UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeSpeedShot, SpeedShotUpgrade, "crossbow upgrade"));
  IndexUpgradeGravitationArrow(UpgradeLevels::Read(prefs, PreferenceKey::IndexUpgradeGravitationArrow,
                                                   GravitationArrowUpgrade, "crossbow upgrade"));
}

}  // namespace ck
