/*
 * Gives the lowest and highest integer allowed for each listed preference key, in the form
 * CheckedPreferenceStore takes.
 */
#include "flow/stored_key_ranges.h"

#include <climits>

namespace ck {

namespace {
constexpr CheckedPreferenceStore::Range kCount{0, INT_MAX};
constexpr CheckedPreferenceStore::Range kLevel{0, INT_MAX};
constexpr CheckedPreferenceStore::Range kFlag{0, 1};
// The whole int range, so a negative balance is within bounds, unlike the counts and levels, which
// start at 0.
constexpr CheckedPreferenceStore::Range kBalance{INT_MIN, INT_MAX};
}  // namespace

// The names must match the stored keys letter for letter, odd spellings included; a tidied one
// would name a different key.
CheckedPreferenceStore::Ranges StoredKeyRanges::Table() {
  return {
      {"NumberWawe", kCount},
      {"Money", kBalance},
      {"NewGame", kFlag},
      {"TutorialActive", kFlag},
      {"Interstitial", kCount},
      {"ActiveButtonADSDamage", kFlag},
      {"ActiveButtonADSSpeed", kFlag},
      {"IndexUpgradeDamage", kLevel},
      {"IndexUpgradeSpeedShot", kLevel},
      {"IndexUpgradeGravitationArrow", kLevel},
      {"BuyFireArrow", kFlag},
      {"IndexUpgradeFireDamage", kLevel},
      {"IndexUpgradeFireTime", kLevel},
      {"BuyDoubleFragments", kFlag},
      {"BuyTripleFragments", kFlag},
      {"BuyThroughArrows", kFlag},
      {"IndexUpgradeDamageThroughArrows", kLevel},
      {"IndexUpgrade\u0421hanceThrough", kLevel},  // the Cyrillic Es of the stored key
      {"IndexUpgradeMaxHp", kLevel},
      {"IndexUpgradeRengen", kLevel},
  };
}

}  // namespace ck
