#include "save/preference_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ck {
namespace {

// The stored spelling of every key, written out: progress saved by an earlier build must
// read back, so a constant may never drift from these bytes.
struct StoredKey {
  std::string_view constant;
  const char* stored;
};

TEST(PreferenceKeys, KeepTheirStoredSpelling) {
  namespace K = PreferenceKey;
  const StoredKey keys[] = {
      {K::NumberWawe, "NumberWawe"},
      {K::Money, "Money"},
      {K::NewGame, "NewGame"},
      {K::TutorialActive, "TutorialActive"},
      {K::Interstitial, "Interstitial"},
      {K::ActiveButtonADSDamage, "ActiveButtonADSDamage"},
      {K::ActiveButtonADSSpeed, "ActiveButtonADSSpeed"},
      {K::IndexUpgradeDamage, "IndexUpgradeDamage"},
      {K::IndexUpgradeSpeedShot, "IndexUpgradeSpeedShot"},
      {K::IndexUpgradeGravitationArrow, "IndexUpgradeGravitationArrow"},
      {K::BuyFireArrow, "BuyFireArrow"},
      {K::IndexUpgradeFireDamage, "IndexUpgradeFireDamage"},
      {K::IndexUpgradeFireTime, "IndexUpgradeFireTime"},
      {K::BuyDoubleFragments, "BuyDoubleFragments"},
      {K::BuyTripleFragments, "BuyTripleFragments"},
      {K::BuyThroughArrows, "BuyThroughArrows"},
      {K::IndexUpgradeDamageThroughArrows, "IndexUpgradeDamageThroughArrows"},
      {K::IndexUpgradeСhanceThrough, "IndexUpgrade\xD0\xA1hanceThrough"},  // Cyrillic Es in UTF-8
      {K::IndexUpgradeMaxHp, "IndexUpgradeMaxHp"},
      {K::IndexUpgradeRengen, "IndexUpgradeRengen"},
  };
  std::set<std::string_view> distinct;
  for (const StoredKey& key : keys) {
    EXPECT_EQ(key.constant, key.stored);
    distinct.insert(key.constant);
  }
  EXPECT_EQ(distinct.size(), std::size(keys));
}

}  // namespace
}  // namespace ck
