/*
 * Checks how bought levels reach the arrow, the fragment, the stored speed and the base. Most
 * tests build a ShopTestScene, call Begin so that the saved levels are applied, then buy by
 * selecting an entry number and calling Buy. Damage and speed have two writers each, the quick
 * items and the crossbow track, so the results are checked under different orders. The restart
 * test carries the preferences from one scene to another.
 */
#include "shop/crossbow_upgrade.h"

#include <gtest/gtest.h>

#include "shop/shop_test_scene.h"

namespace ck {
namespace {

using test::ShopTestScene;

TEST(CrossbowUpgrade, ShotSpeedTableFollowsItsRule) {
  CrossbowUpgrade track;
  track.Rr();
  ASSERT_EQ(track.SpeedShotUpgrade.size(), 161u);
  struct Row {
    int level, price;
    float value;
  };
  // The rows sit on both sides of each change of step. From level 21 to 91 the price goes from
  // 10000 to 80000, 1000 a level, and it stays at 100000 from level 111. The value gains 0.1 up to
  // level 91, 0.5 up to 151, then 1, and the last step, 159 to 160, adds 2.
  for (const Row& row :
       {Row{0, 0, 0.9f}, Row{1, 250, 1.0f}, Row{2, 500, 1.1f}, Row{21, 10000, 3.0f}, Row{22, 11000, 3.1f},
        Row{91, 80000, 10.0f}, Row{92, 81000, 10.5f}, Row{110, 99000, 19.5f}, Row{111, 100000, 20.0f},
        Row{151, 100000, 40.0f}, Row{152, 100000, 41.0f}, Row{159, 100000, 48.0f}, Row{160, 100000, 50.0f}}) {
    EXPECT_EQ(track.SpeedShotUpgrade[row.level].price, row.price) << row.level;
    EXPECT_EQ(track.SpeedShotUpgrade[row.level].value, row.value) << row.level;
  }
}

TEST(CrossbowUpgrade, FirstLaunchAppliesLevelZero) {
  ShopTestScene shop;
  shop.Begin();
  EXPECT_FLOAT_EQ(shop.Speed(), 0.9f);
  EXPECT_FLOAT_EQ(shop.arrow->_damage, 10.0f);  // the quick item's 10 and the track's 0
  EXPECT_FLOAT_EQ(shop.arrow->_gravity, 0.0f);
  // The default of -1 tells a key that was never written from a stored level 0.
  for (const char* key : {"IndexUpgradeDamage", "IndexUpgradeSpeedShot", "IndexUpgradeGravitationArrow"}) {
    EXPECT_EQ(shop.prefs.ReadInt(key, -1), 0) << key;
  }
}

// Arrow damage is the quick item's value plus the track's, and "Speed" the track's value
// times one plus the quick item's, whichever starts, buys or resets last.
TEST(CrossbowUpgrade, SharedTargetsDoNotDependOnTheOrderOfWriters) {
  for (bool quickFirst : {true, false}) {
    for (bool trackBoughtFirst : {true, false}) {
      SCOPED_TRACE(testing::Message() << "quick items first " << quickFirst << ", track bought first "
                                      << trackBoughtFirst);
      ShopTestScene shop(1000, quickFirst);
      shop.Begin();
      auto buyTracks = [&] {
        // Entries 8 and 9 are the track's damage and shot speed; their first levels give 2 and
        // 1.0.
        for (int entry : {8, 9}) {
          shop.shop->Select(entry);
          shop.shop->Buy();
        }
      };
      if (trackBoughtFirst) buyTracks();
      shop.damage->Buy();
      shop.speed->Buy();
      if (!trackBoughtFirst) buyTracks();
      EXPECT_FLOAT_EQ(shop.arrow->_damage, 13.0f);  // 11 + 2
      EXPECT_FLOAT_EQ(shop.Speed(), 1.5f);          // 1.0 × (1 + 0.5)
      shop.scrope->Reset();
      EXPECT_FLOAT_EQ(shop.Speed(), 1.5f);
    }
  }
}

TEST(CrossbowUpgrade, GravityIsAppliedNegatedToBothTemplates) {
  ShopTestScene shop;
  shop.Begin();
  // Level 1 of entry 10 has the value 2, which arrives at the templates as -2.
  shop.shop->Select(10);
  shop.shop->Buy();
  EXPECT_FLOAT_EQ(shop.arrow->_gravity, -2.0f);
  EXPECT_FLOAT_EQ(shop.fragment->_gravity, -2.0f);
}

// Bought through the controller, then a later launch on the same save: every level and
// unlock is read back and reaches the templates, the crossbow and the base again.
TEST(ShopRestart, EveryLevelAndUnlockIsReappliedOnTheSameSave) {
  MemoryPreferenceStore save;
  {
    ShopTestScene shop(100000);
    shop.Begin();
    // The order matters: 4 must be owned before 5 and 6 are sold, 11 before 12 and 13, and 7 must
    // come before 14 because it is no longer sold once 14 is owned.
    for (int entry : {8, 9, 10, 4, 5, 6, 7, 14, 11, 12, 13, 1, 2}) {
      shop.shop->Select(entry);
      shop.shop->Buy();
    }
    // The prices stand in purchase order and add up to 7250, so a refused or doubled purchase
    // would show here.
    ASSERT_EQ(shop.money->Money(),
              100000 - 100 - 250 - 100 - 200 - 2500 - 100 - 150 - 400 - 250 - 2500 - 100 - 100 - 500);
    shop.CopySaveTo(save);
  }
  ShopTestScene shop(0);
  // The save is copied in before Begin, because that is when the levels are read.
  for (const auto& [key, value] : save.Snapshot()) shop.prefs.WriteInt(key, value);
  shop.Begin();
  EXPECT_FLOAT_EQ(shop.arrow->_damage, 12.0f);
  EXPECT_FLOAT_EQ(shop.Speed(), 1.0f);
  EXPECT_FLOAT_EQ(shop.arrow->_gravity, -2.0f);
  EXPECT_TRUE(shop.arrow->_fireArrow);
  EXPECT_FLOAT_EQ(shop.arrow->_fireDamage, 15.0f);
  EXPECT_FLOAT_EQ(shop.arrow->_fireTime, 2.0f);
  // Both fragment unlocks were bought, and the triple one takes the place of the double.
  EXPECT_FALSE(shop.arrow->_doubleShard);
  EXPECT_TRUE(shop.arrow->_tripleShard);
  EXPECT_FLOAT_EQ(shop.arrow->СhanceThrough, 2.0f);
  EXPECT_FLOAT_EQ(shop.arrow->СhanceThroughArrowDamage, 35.0f);
  EXPECT_FLOAT_EQ(shop.fragment->СhanceThrough, 2.0f);
  EXPECT_FLOAT_EQ(shop.fragment->_damage, 35.0f);
  EXPECT_EQ(shop.base->maxHP, 7);
  EXPECT_EQ(shop.base->renegValue, 1);
  EXPECT_TRUE(shop.shop->ActiveButtonADSDamage());
  for (int entry : {4, 7, 11, 14}) EXPECT_TRUE(shop.shop->AtMaximum(entry)) << entry;
  for (int entry : {8, 9, 10, 5, 6, 12, 13, 1, 2}) EXPECT_EQ(shop.shop->Level(entry), 1) << entry;
}

TEST(ThroughArrowsUpgrade, ChanceReachesTheArrowsOnlyOnceThroughArrowsAreBought) {
  ShopTestScene shop;
  // Level 0 gets a chance of 10 instead of 0, so a chance applied too early would be visible.
  shop.through->СhanceThroughUpgrade = {Upgrade(0, 10.0f)};
  shop.Begin();
  EXPECT_FLOAT_EQ(shop.arrow->СhanceThrough, 0.0f);
  EXPECT_FLOAT_EQ(shop.arrow->СhanceThroughArrowDamage, 30.0f);  // the damage track's level 0
  shop.shop->Select(11);
  shop.shop->Buy();
  EXPECT_FLOAT_EQ(shop.arrow->СhanceThrough, 10.0f);
  EXPECT_FLOAT_EQ(shop.fragment->СhanceThrough, 10.0f);
}

}  // namespace
}  // namespace ck
