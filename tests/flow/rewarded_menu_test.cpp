/*
 * Checks the menu that closes a run: announcing a win or a loss, showing what was earned, and
 * paying the tripled reward. The fixture starts with 1000 coins on wave 5. StartGame marks the
 * balance, and whatever is credited after it counts as the run's earnings, which EndGame displays
 * and Reward multiplies. Win or Fail comes before EndGame, which replaces the outcome text with
 * the earnings panel.
 */
#include "flow/rewarded_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "battlefield/battle_test_scene.h"
#include "flow/system_manager.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

using test::BattleTestScene;
using testing::ElementsAre;

class RewardedMenuTest : public testing::Test {
 protected:
  // The wave is stored before the objects are added, so the reported events carry a 5. Clearing
  // the analytics last leaves each test only the events it causes itself.
  RewardedMenuTest() {
    battle.prefs.WriteInt(PreferenceKey::NumberWawe, 5);
    money = &battle.AddMoney(1000);
    spawner = &battle.AddSpawner({});
    menu = &battle.AddRewardedMenu(spawner);
    battle.scene.Step(0.02_s);
    menu->gameObject().SetActive(true);
    battle.analytics.Clear();
  }

  BattleTestScene battle;
  MoneyManager* money = nullptr;
  WaweSpawner* spawner = nullptr;
  RewardedMenu* menu = nullptr;
};

struct OutcomeCase {
  const char* name;
  bool win;
  const char* event;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class RewardedMenuOutcome : public RewardedMenuTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedMenuOutcome, PresentsTheOutcomeAndReportsTheWave) {
  const bool win = GetParam().win;
  // The opposite trigger is set on purpose: the menu has to reset it, or the animator would hold
  // both.
  menu->animator->SetTrigger(win ? "Fail" : "Win");  // left over from an earlier run
  if (win) {
    menu->Win();
  } else {
    menu->Fail();
  }
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre(GetParam().event));
  EXPECT_EQ(menu->WinText->ActiveSelf(), win);
  EXPECT_EQ(menu->FailText->ActiveSelf(), !win);
  EXPECT_TRUE(menu->BackgroundImage->ActiveSelf());
  EXPECT_TRUE(menu->animator->IsTriggerSet(win ? "Win" : "Fail"));
  EXPECT_FALSE(menu->animator->IsTriggerSet(win ? "Fail" : "Win"));
  EXPECT_FALSE(menu->MenuCards1->ActiveSelf());
  EXPECT_FALSE(menu->MenuCards2->ActiveSelf());
  EXPECT_FALSE(menu->MenuCards3->ActiveSelf());
  // The earnings panel stays hidden at this point; EndGame brings it up.
  EXPECT_FALSE(menu->RewardedMenuObject->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedMenuOutcome,
                         testing::Values(OutcomeCase{"Win", true, "End_levl_5_Win"},
                                         OutcomeCase{"Fail", false, "End_levl_5_Fail"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedMenuTest, EndGamePausesAndShowsTheRunsEarnings) {
  menu->StartGame();
  money->Money(120);
  menu->Win();
  // Drops the event sent by Win, so the exact match below sees EndGame's alone.
  battle.analytics.Clear();
  menu->EndGame();
  EXPECT_EQ(battle.scene.TimeScale(), 0.0f);
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("LevlEnd", "<flush>"));
  EXPECT_EQ(menu->Money->Text(), "120");
  EXPECT_TRUE(menu->RewardedMenuObject->ActiveSelf());
  EXPECT_FALSE(menu->WinText->ActiveSelf());
  EXPECT_FALSE(menu->FailText->ActiveSelf());
}

// Earnings are a difference of balances, not a tally of kills or rewards, so a credit from another
// component is included.
TEST_F(RewardedMenuTest, AnythingCreditedDuringTheRunCountsAsEarnings) {
  SystemManager& system = battle.scene.CreateObject("System").AddComponent<SystemManager>();
  menu->StartGame();
  system.AddMoney500000();
  menu->EndGame();
  EXPECT_EQ(menu->Money->Text(), "500000");
}

struct RewardCase {
  const char* name;
  int id;
  int earned;
  float factor;  // 0: no loot-coin item
  int added;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardedMenuReward : public RewardedMenuTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedMenuReward, TripledRewardAddsTwiceTheEarningsTimesTheFactor) {
  // A factor of 0 skips the write, which leaves the manager's default in place; the NoLootItem
  // case shows that it acts like 1.
  if (GetParam().factor > 0) money->LootFactor(GetParam().factor);  // as the loot-coin item writes it
  menu->StartGame();
  money->Money(GetParam().earned);
  const int before = money->Money();
  menu->Reward(GetParam().id);
  EXPECT_EQ(money->Money() - before, GetParam().added);
}

// The earnings are already in the balance, so tripling adds two more shares: 120 * 2 * 1.5 = 360.
// Fractions are cut off: 7 * 2 * 1.1 = 15.4 adds 15. An id other than 3, here 2, adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardedMenuReward,
    testing::Values(RewardCase{"Factor1", 3, 120, 1.0f, 240}, RewardCase{"Factor1_5", 3, 120, 1.5f, 360},
                    RewardCase{"NoLootItem", 3, 120, 0.0f, 240}, RewardCase{"Truncated", 3, 7, 1.1f, 15},
                    RewardCase{"NothingEarned", 3, 0, 1.0f, 0}, RewardCase{"OtherId", 2, 120, 1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The first reward adds 240, so the earnings since StartGame are now 360. The second doubles that
// figure and adds 720, not another 240.
TEST_F(RewardedMenuTest, ASecondTripledRewardIsComputedFromTheBalanceThen) {
  menu->StartGame();
  money->Money(120);
  menu->Reward(3);
  EXPECT_EQ(money->Money(), 1000 + 360);
  menu->Reward(3);
  EXPECT_EQ(money->Money(), 1000 + 360 + 720);
}

}  // namespace
}  // namespace ck
