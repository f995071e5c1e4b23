/*
 * Tests the base's two upgrade tracks, maximum hit points and regeneration, from stored level to
 * effect on the base. Most tests write a level to the preferences, call Begin so the components
 * read it, then buy through the shop panel and look at the base. Entry 1 is the hit-point track
 * and entry 2 regeneration.
 */
#include "shop/base_upgrade.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "shop/shop_test_scene.h"

namespace ck {
namespace {

using test::ShopTestScene;

TEST(BaseUpgrade, RegenerationTableFollowsItsRule) {
  BaseUpgrade track;
  track.Rr();
  ASSERT_EQ(track.RengenUpgrade.size(), 11u);
  for (int k : {0, 1, 10}) {
    EXPECT_EQ(track.RengenUpgrade[k].price, 500 * k);
    EXPECT_EQ(track.RengenUpgrade[k].value, static_cast<float>(k));
  }
}

TEST(BaseUpgrade, FirstLaunchCreatesBothKeysAtZero) {
  ShopTestScene shop;
  shop.Begin();
  // The fallback of -1 tells a key that was written as 0 from one that was never created.
  EXPECT_EQ(shop.prefs.ReadInt("IndexUpgradeMaxHp", -1), 0);
  EXPECT_EQ(shop.prefs.ReadInt("IndexUpgradeRengen", -1), 0);
  EXPECT_EQ(shop.base->renegValue, 0);
  EXPECT_FALSE(shop.base->regenEnable);
  EXPECT_EQ(shop.base->maxHP, 5);
}

// The base's maximum is the health item's hit points plus the track's, whichever wrote last.
TEST(BaseUpgrade, MaximumIsTheHealthItemPlusTheTrackInAnyOrder) {
  for (bool trackFirst : {true, false}) {
    ShopTestScene shop;
    shop.prefs.WriteInt("IndexUpgradeMaxHp", 1);
    shop.Begin();
    EXPECT_EQ(shop.base->maxHP, 7);  // 5 + 2
    if (trackFirst) {
      shop.shop->Select(1);
      shop.shop->Buy();
      shop.health->Buy();
    } else {
      shop.health->Buy();
      shop.shop->Select(1);
      shop.shop->Buy();
    }
    EXPECT_EQ(shop.base->maxHP, 11) << trackFirst;  // 6 + 5
    // Reset has to arrive at the same sum, not fall back to the health item's part alone.
    shop.base->Reset();
    EXPECT_EQ(shop.base->maxHP, 11) << trackFirst;
  }
}

TEST(BaseUpgrade, BuyingMaximumHitPointsRevivesTheBase) {
  ShopTestScene shop;
  shop.Begin();
  shop.base->realHP = 3;
  shop.shop->Select(1);
  shop.shop->Buy();
  // Buying writes 0 over the 3 set above and redraws the label with the new maximum, 5 + 2.
  EXPECT_EQ(shop.base->realHP, 0);
  EXPECT_EQ(shop.base->zombie->Text(), "0/7");
}

TEST(BaseUpgrade, AFractionOfHitPointsIsDropped) {
  ShopTestScene shop;
  // 2.9 is cut to 2, so the maximum is 5 + 2 = 7; rounding would give 8.
  shop.baseUpgrade->MaxHpUpgrade = {Upgrade(0, 2.9f)};
  shop.Begin();
  EXPECT_EQ(shop.base->maxHP, 7);
}

TEST(BaseUpgrade, RegenerationLevelHealsInARunWithoutACard) {
  ShopTestScene shop;
  shop.baseUpgrade->rengenTime = 2.0f;
  shop.prefs.WriteInt("IndexUpgradeRengen", 1);
  shop.Begin();
  EXPECT_EQ(shop.base->renegValue, 1);
  EXPECT_TRUE(shop.base->regenEnable);
  EXPECT_EQ(shop.base->renegTime, 2.0f);
  shop.base->RengenEnable(1.0f, 40.0f);  // a card taken later sets its own
  shop.shop->Select(2);
  shop.shop->Buy();
  EXPECT_EQ(shop.base->renegValue, 2);
  // The purchase raises the amount from 1 to 2 but keeps the card's interval of 1.0 instead of
  // restoring the track's 2.0.
  EXPECT_EQ(shop.base->renegTime, 1.0f);
}

TEST(BaseUpgrade, StoredLevelOutsideTheTableIsClampedWithALogLine) {
  // Covers a negative level, the first index past the three-row table and one far beyond it.
  // Negative levels become 0, the others 2, and the corrected level is written back to the
  // preferences.
  for (int stored : {-4, 3, 99}) {
    ShopTestScene shop;
    Log::Capture log;
    shop.prefs.WriteInt("IndexUpgradeMaxHp", stored);
    shop.Begin();
    const int expected = stored < 0 ? 0 : 2;
    EXPECT_EQ(shop.baseUpgrade->IndexUpgradeMaxHp(), expected);
    EXPECT_EQ(shop.prefs.ReadInt("IndexUpgradeMaxHp", -1), expected);
    EXPECT_TRUE(log.Contains("warning: base upgrade \"IndexUpgradeMaxHp\": stored level " + std::to_string(stored)));
  }
}

}  // namespace
}  // namespace ck
