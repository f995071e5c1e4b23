/*
 * Tests a button that grants an item's next level for a rewarded video, and its marker, which
 * shows while the balance cannot pay for that level. Open builds the money, the item and the
 * button, in that order, and starts them with one step. Tests then press the button or change the
 * balance and read the item's level, the events and the marker.
 */
#include "shop/ad_upgrade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battlefield/battle_test_scene.h"
#include "shop/upgrade_loot_coins.h"

namespace ck {
namespace {

using test::BattleTestScene;
using testing::ElementsAre;

// A video button serving a quick item whose levels cost 100 and 1000.
class AdUpgradeTest : public testing::Test {
 protected:
  void Open(int balance, int storedLevel = 0) {
    money = &battle.AddMoney(balance);
    item = &battle.scene.CreateObject("Item").AddComponent<UpgradeLootCoins>();
    item->_upgrades = {Upgrade(0, 1.0f), Upgrade(100, 1.5f), Upgrade(1000, 2.0f)};
    item->_saveIndex = "Loot";
    // Stored before the step below, because the item takes its level from the preferences when it
    // starts.
    battle.prefs.WriteInt("Loot", storedLevel);
    GameObject& object = battle.scene.CreateObject("AdButton");
    button = &object.AddComponent<AdUpgrade>();
    button->_image = battle.scene.CreateObject("Marker").AddComponent<Image>();
    button->upgradeItem = *item;
    button->Log = "ads_loot";
    battle.scene.Step(0.02_s);
    battle.analytics.Clear();
  }

  BattleTestScene battle;
  MoneyManager* money = nullptr;
  UpgradeLootCoins* item = nullptr;
  AdUpgrade* button = nullptr;
};

TEST_F(AdUpgradeTest, NoVideoReadyGrantsNothing) {
  Open(0);
  battle.ads.rewardedReady = false;
  button->Open();
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("not_available etc"));
  EXPECT_EQ(item->NumberUpgrade(), 0);
  EXPECT_EQ(battle.ads.rewardedPlays, 0);
}

TEST_F(AdUpgradeTest, GrantsTheLevelBeforeTheVideoPlays) {
  Open(0);
  battle.ads.rewardedReady = true;
  // Starts at -1, which is no level, so the check for 1 also proves that the hook ran.
  int levelWhenPlayed = -1;
  battle.ads.onPlayRewarded = [&] { levelWhenPlayed = item->NumberUpgrade(); };
  button->Open();
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("success", "ads_loot"));
  EXPECT_EQ(levelWhenPlayed, 1);
  EXPECT_EQ(battle.ads.rewardedPlays, 1);
  // The balance was 0 throughout, so the level worth 100 was granted without a payment.
  EXPECT_EQ(money->Money(), 0);
}

TEST_F(AdUpgradeTest, AtTheMaximumTheVideoPlaysButTheLevelStays) {
  // Level 2 is the last index of the three-row table, so no next level is left to grant.
  Open(0, 2);
  battle.ads.rewardedReady = true;
  button->Open();
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("success", "ads_loot"));
  EXPECT_EQ(battle.ads.rewardedPlays, 1);
  EXPECT_EQ(item->NumberUpgrade(), 2);
  EXPECT_EQ(battle.prefs.ReadInt("Loot", 0), 2);
}

TEST_F(AdUpgradeTest, MarkerShowsWhileTheBalanceCannotPayTheNextLevel) {
  Open(50);
  EXPECT_TRUE(button->_image->Enabled());
  // The balance reaches exactly 100, the next price, and that already counts as enough.
  money->Money(50);
  EXPECT_FALSE(button->_image->Enabled());
  // The payment refreshes the marker while the item is still at the old level: 50 left
  // against the 100 just paid.
  money->Money(50);
  item->Buy();
  EXPECT_EQ(item->NumberUpgrade(), 1);
  EXPECT_TRUE(button->_image->Enabled());
  money->Money(1000);  // 1050 against the next price of 1000
  EXPECT_FALSE(button->_image->Enabled());
}

TEST_F(AdUpgradeTest, MarkerKeepsItsStateAtTheMaximum) {
  Open(0, 2);
  // Switched on by hand: with no next price to compare, neither the 5000 coins nor reopening the
  // button may change it.
  button->_image->Enabled(true);
  money->Money(5000);
  EXPECT_TRUE(button->_image->Enabled());
  button->gameObject().SetActive(false);
  button->gameObject().SetActive(true);
  EXPECT_TRUE(button->_image->Enabled());
}

}  // namespace
}  // namespace ck
