/*
 * Builds the lookup from stored key to permitted range that a CheckedPreferenceStore takes. Table
 * pairs the PreferenceKey constants with one of four named ranges and copies the pairs into a new
 * Ranges on each call, so callers share no state.
 */
#include "save/stored_key_ranges.h"

#include <climits>
#include <string>
#include <string_view>
#include <utility>

#include "save/preference_keys.h"

namespace ck {

namespace {
constexpr CheckedPreferenceStore::Range kCount{0, INT_MAX};
// Same bounds as kCount, under its own name: a cap on shop levels can go here without limiting the
// wave number.
constexpr CheckedPreferenceStore::Range kLevel{0, INT_MAX};
constexpr CheckedPreferenceStore::Range kFlag{0, 1};
constexpr CheckedPreferenceStore::Range kBalance{INT_MIN, INT_MAX};
}  // namespace

CheckedPreferenceStore::Ranges StoredKeyRanges::Table() {
  namespace Key = PreferenceKey;
  // Nothing ties this list to PreferenceKey, so a key added there needs its own row here.
  const std::pair<std::string_view, CheckedPreferenceStore::Range> table[] = {
      {Key::NumberWawe, kCount},
      {Key::Money, kBalance},
      {Key::NewGame, kFlag},
      {Key::TutorialActive, kFlag},
      {Key::Interstitial, kCount},
      {Key::ActiveButtonADSDamage, kFlag},
      {Key::ActiveButtonADSSpeed, kFlag},
      {Key::IndexUpgradeDamage, kLevel},
      {Key::IndexUpgradeSpeedShot, kLevel},
      {Key::IndexUpgradeGravitationArrow, kLevel},
      {Key::BuyFireArrow, kFlag},
      {Key::IndexUpgradeFireDamage, kLevel},
      {Key::IndexUpgradeFireTime, kLevel},
      {Key::BuyDoubleFragments, kFlag},
      {Key::BuyTripleFragments, kFlag},
      {Key::BuyThroughArrows, kFlag},
      {Key::IndexUpgradeDamageThroughArrows, kLevel},
      {Key::IndexUpgradeСhanceThrough, kLevel},
      {Key::IndexUpgradeMaxHp, kLevel},
      {Key::IndexUpgradeRengen, kLevel},
  };
  CheckedPreferenceStore::Ranges ranges;
  for (const auto& [key, range] : table) ranges.emplace(std::string(key), range);
  return ranges;
}

}  // namespace ck
