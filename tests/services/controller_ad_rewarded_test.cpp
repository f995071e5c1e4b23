/*
 * Rewarded videos and interstitials are requested from the controller, with a fake ad service that
 * counts launches, plays and fetches and can call back when a video plays. The fixture first plays
 * one short run, so that the rewarded menu has earnings to multiply and its button is on show. The
 * tests then follow a request through the analytics entries, the balance, the button and the
 * scene's clock.
 */
#include "services/controller_ad_rewarded.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battlefield/battle_test_scene.h"
#include "platform/base/settings.h"
#include "platform/core/routine.h"

namespace ck {
namespace {

using test::BattleTestScene;
using testing::ElementsAre;

class ControllerAdRewardedTest : public testing::Test {
 protected:
  ControllerAdRewardedTest() {
    // A controller that finds another one registered removes its own object, so a leftover
    // instance would defeat the set-up.
    ControllerAdRewarded::instance = nullptr;
    settings.Set("ad_app_key", "0a1b2c3d4");
    // The key has to be in place before the step below, in which the controller launches the ads.
    battle.scene.UseService<const Settings>(settings);
    money = &battle.AddMoney(1000);
    menu = &battle.AddRewardedMenu(nullptr);
    menu->TripleRewardButton = battle.scene.CreateObject("TripleReward");
    controller = &battle.scene.CreateObject("Ads").AddComponent<ControllerAdRewarded>();
    controller->rewardedMenu = *menu;
    battle.scene.Step(0.02_s);
    menu->gameObject().SetActive(true);
    menu->StartGame();
    // The balance goes from 1000 to 1100, and the menu counts the 100 earned between StartGame and
    // EndGame as this run's.
    money->Money(100);  // the run's earnings
    menu->EndGame();
    battle.analytics.Clear();
  }
  ~ControllerAdRewardedTest() override { ControllerAdRewarded::instance = nullptr; }

  // Declared before the battle, so it is destroyed after the scene that was given it.
  Settings settings;
  BattleTestScene battle;
  MoneyManager* money = nullptr;
  RewardedMenu* menu = nullptr;
  ControllerAdRewarded* controller = nullptr;
};

TEST_F(ControllerAdRewardedTest, StartRegistersAndLaunchesWithTheKeyAndTheThreeUnits) {
  EXPECT_EQ(ControllerAdRewarded::instance.Get(), controller);
  EXPECT_EQ(battle.ads.launchCount, 1);
  EXPECT_EQ(battle.ads.launchKey, "0a1b2c3d4");
  EXPECT_THAT(battle.ads.launchUnits, ElementsAre(AdUnit::Banner, AdUnit::Interstitial, AdUnit::RewardedVideo));
}

TEST_F(ControllerAdRewardedTest, ALaterControllerRemovesItsObjectWithoutLaunchingAgain) {
  GameObject& second = battle.scene.CreateObject("Ads2");
  second.AddComponent<ControllerAdRewarded>();
  battle.scene.Step(0.02_s);
  EXPECT_EQ(ControllerAdRewarded::instance.Get(), controller);
  EXPECT_EQ(battle.scene.Find("Ads2"), nullptr);
  EXPECT_EQ(battle.ads.launchCount, 1);
}

TEST_F(ControllerAdRewardedTest, WithoutAVideoNothingIsGranted) {
  controller->Rewarded(0);
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("not_available etc"));
  EXPECT_EQ(money->Money(), 1100);
  EXPECT_EQ(battle.ads.rewardedPlays, 0);
  EXPECT_TRUE(menu->TripleRewardButton->ActiveSelf());
}

TEST_F(ControllerAdRewardedTest, WithAVideoTheRewardIsGrantedBeforeItPlaysAndTheButtonHides) {
  battle.ads.rewardedReady = true;
  int balanceWhenPlayed = 0;
  // Samples the balance at the moment the video is played, which proves that the grant came first.
  battle.ads.onPlayRewarded = [&] { balanceWhenPlayed = money->Money(); };
  controller->Rewarded(0);
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("success", "get_triple_reward"));
  // Tripling the run's 100 adds another 200 to the 1100.
  EXPECT_EQ(balanceWhenPlayed, 1300);
  EXPECT_EQ(battle.ads.rewardedPlays, 1);
  EXPECT_FALSE(menu->TripleRewardButton->ActiveSelf());

  // The operation itself grants on every call; only the hidden button keeps it to one.
  controller->Rewarded(0);
  // The first grant counts as earnings too: the run now stands at 300, so tripling it again adds 2
  // * 300 and the balance ends at 1900.
  EXPECT_EQ(money->Money(), 1300 + 2 * 300);
  menu->EndGame();
  EXPECT_TRUE(menu->TripleRewardButton->ActiveSelf());
}

TEST_F(ControllerAdRewardedTest, InterstitialsShowOnlyWhenLoaded) {
  controller->InitShowInterstitial();
  EXPECT_EQ(battle.ads.interstitialPlays, 0);
  battle.ads.interstitialReady = true;
  controller->InitShowInterstitial();
  EXPECT_EQ(battle.ads.interstitialPlays, 1);
  controller->InitLoadInterstitial();
  // A count of one also shows that neither the launch nor the two show requests fetched an
  // interstitial.
  EXPECT_EQ(battle.ads.interstitialFetches, 1);
}

// The bonus offers resume the game right after PlayRewarded; the overlay must still hold it.
TEST_F(ControllerAdRewardedTest, TheBattleStandsStillWhileAnAdShowsAndGoesOnWhenItCloses) {
  Scene& scene = battle.scene;
  battle.ads.rewardedReady = true;
  // The ad stays open until the test closes it, as a real overlay outlasts the call that opened
  // it.
  battle.ads.onPlayRewarded = [&] { battle.ads.Showing(true); };
  controller->Rewarded(0);
  scene.TimeScale(1.0f);
  const Seconds before = scene.Time().time;
  battle.Run(1_s);
  EXPECT_DOUBLE_EQ(scene.Time().time.value, before.value);
  // Unscaled time runs on, so the frames did pass and only game time was held.
  EXPECT_GT(scene.Time().unscaledTime.value, 1.0);
  battle.ads.Showing(false);
  battle.Run(1_s);
  // Game time continues from where it stood; the second spent under the ad is not made up.
  EXPECT_NEAR(scene.Time().time.value, before.value + 1.0, 1e-9);
}

}  // namespace
}  // namespace ck
