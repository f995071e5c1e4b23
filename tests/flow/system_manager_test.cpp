/*
 * Checks how pausing, resuming, restarting and clearing saved progress act on a small battle. Each
 * test builds its own BattleTestScene, adds a SystemManager to a new object and steps the scene
 * once before calling it. Results are read from the scene, the money component and the stored
 * preferences, so the tests see effects rather than the manager's internal state.
 */
#include "flow/system_manager.h"

#include <gtest/gtest.h>

#include <ostream>

#include "battlefield/battle_test_scene.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

using test::BattleTestScene;

struct ContinueCase {
  const char* name;
  bool cardsShown;
  bool bonusShown;
  bool resumed;
};

// GoogleTest finds this overload through argument-dependent lookup; without it a failure would
// print the struct's raw bytes.
void PrintTo(const ContinueCase& c, std::ostream* os) { *os << c.name; }

class SystemManagerContinue : public testing::TestWithParam<ContinueCase> {};

// Either level-up panel keeps the game paused.
TEST_P(SystemManagerContinue, ResumesOnlyWithNoLevelUpPanelShown) {
  BattleTestScene battle;
  SystemManager& system = battle.scene.CreateObject("System").AddComponent<SystemManager>();
  system.CardsMenu = battle.scene.CreateObject("Cards");
  system.AdBonusMenu = battle.scene.CreateObject("BonusOffer");
  battle.scene.Step(0.02_s);
  system.CardsMenu->SetActive(GetParam().cardsShown);
  system.AdBonusMenu->SetActive(GetParam().bonusShown);
  // Pausing first makes a final scale of 1 the work of ContinueTime and not a value left from
  // before.
  system.PauseTime();
  system.ContinueTime();
  EXPECT_EQ(battle.scene.TimeScale(), GetParam().resumed ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Panels, SystemManagerContinue,
                         testing::Values(ContinueCase{"NoPanel", false, false, true},
                                         ContinueCase{"Cards", true, false, false},
                                         ContinueCase{"BonusOffer", false, true, false},
                                         ContinueCase{"Both", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither panel is assigned here, so ContinueTime must treat an unset panel as one that is not
// shown.
TEST(SystemManager, ContinueWithoutPanelsSetResumes) {
  BattleTestScene battle;
  SystemManager& system = battle.scene.CreateObject("System").AddComponent<SystemManager>();
  battle.scene.Step(0.02_s);
  system.PauseTime();
  EXPECT_EQ(battle.scene.TimeScale(), 0.0f);
  system.ContinueTime();
  EXPECT_EQ(battle.scene.TimeScale(), 1.0f);
  // A second pause is needed because the scale is already 1; otherwise OnTime could do nothing and
  // still pass.
  system.PauseTime();
  system.OnTime();
  EXPECT_EQ(battle.scene.TimeScale(), 1.0f);
}

TEST(SystemManager, RestartRemovesTheRunsEnemiesOnly) {
  BattleTestScene battle;
  SystemManager& system = battle.scene.CreateObject("System").AddComponent<SystemManager>();
  system.RemovesLeftovers<Sticman>();
  Sticman& enemyTemplate = battle.AddEnemyTemplate("A");
  BaseManager& base = battle.AddBase(3);
  battle.scene.Step(0.02_s);
  GameObject& alive = battle.scene.Instantiate(enemyTemplate.gameObject());
  GameObject& dying = battle.scene.Instantiate(enemyTemplate.gameObject());
  // No step follows the damage, so Restart meets one untouched copy and one that has just been
  // hit.
  dying.GetComponent<Sticman>()->TakeDamage(100.0f);
  system.Restart();
  EXPECT_TRUE(alive.Removed());
  EXPECT_TRUE(dying.Removed());
  // The template is a Sticman too, so removal cannot go by type alone.
  EXPECT_FALSE(enemyTemplate.gameObject().Removed());
  EXPECT_FALSE(base.gameObject().Removed());
}

TEST(SystemManager, ClearingProgressLeavesTheRunningGameAsItIs) {
  BattleTestScene battle;
  MoneyManager& money = battle.AddMoney(700);
  SystemManager& system = battle.scene.CreateObject("System").AddComponent<SystemManager>();
  battle.scene.Step(0.02_s);
  system.PrefsClear();
  EXPECT_TRUE(battle.prefs.Snapshot().empty());
  EXPECT_EQ(money.Money(), 700);
  system.AddMoney500000();
  // The sum starts from the 700 still held in memory, not from the emptied store, and the whole
  // total is written back.
  EXPECT_EQ(money.Money(), 500700);
  EXPECT_EQ(battle.prefs.ReadInt(PreferenceKey::Money, 0), 500700);
}

}  // namespace
}  // namespace ck
