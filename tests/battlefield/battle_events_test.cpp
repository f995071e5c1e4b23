/*
 * Wires small lambdas to the battle's events and checks who hears what, and when. The win test
 * collects one word per listener in a string, so the order of the words is the order of the calls.
 * The kill test compares what a listener sees while the event is being published with the state
 * once the blow has returned.
 */
#include "battlefield/battle_events.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_test_scene.h"

namespace ck {
namespace {

using test::BattleTestScene;

// The listeners hear an event in the order the event lists them, whatever order they were
// connected in, and each list keeps its own listeners in the order they came.
TEST(BattleEvents, ListenersHearInTheEventsOrderNotTheWiringOrder) {
  BattleTestScene battle;
  BattleEvents& events = battle.events;
  std::string heard;
  events.waveWon[BattleEvents::Won::EndScreen].Add([&] { heard += "end "; });
  events.waveWon[BattleEvents::Won::KeepVoice].Add([&] { heard += "voice "; });
  events.waveWon[BattleEvents::Won::Hud].Add([&] { heard += "hud "; });
  events.waveWon[BattleEvents::Won::EndSummary].Add([&] { heard += "summary "; });
  events.waveWon[BattleEvents::Won::EndSummary].Add([&] { heard += "summary2 "; });
  events.waveWon.Publish();
  EXPECT_EQ(heard, "summary summary2 hud voice end ");
}

TEST(BattleEvents, AKillTellsWhoDiedAndWhatKilledIt) {
  BattleTestScene battle;
  MoneyManager& money = battle.AddMoney(0);
  Sticman& enemyTemplate = battle.AddEnemyTemplate("A", 10.0f, 5);
  battle.scene.Step(BattleTestScene::kFrame);
  Sticman& enemy = *battle.scene.Instantiate(enemyTemplate.gameObject()).GetComponent<Sticman>();
  std::string weapon;
  // Minus one would mean that the listener never ran; zero is a real answer here, the balance
  // before the reward of 5.
  int balanceHeard = -1;
  battle.events.enemyKilled[BattleEvents::Killed::Experience].Add([&](const EnemyKilled& kill) {
    EXPECT_EQ(&kill.enemy, &enemy);
    EXPECT_TRUE(kill.enemy._deadSticmen);
    weapon = kill.weapon;
    balanceHeard = money.Money();
  });
  enemy.TakeDamage(4.0f, RunTally::kMine);
  EXPECT_TRUE(weapon.empty()) << "no death yet";
  // The first blow left 6 of the 10 health, so this one kills, and the kill is credited to the
  // weapon of the lethal hit.
  enemy.TakeDamageHead(20.0f, RunTally::kArrow);
  EXPECT_EQ(weapon, RunTally::kArrow);
  EXPECT_EQ(balanceHeard, 0) << "the experience is granted before the coins";
  EXPECT_EQ(money.Money(), 5);
  EXPECT_EQ(RunTally::Of(battle.scene).Kills(RunTally::kArrow), 1);
  enemy.TakeDamage(5.0f, RunTally::kMine);
  EXPECT_EQ(RunTally::Of(battle.scene).Kills(RunTally::kMine), 0) << "a dead enemy dies once";
}

}  // namespace
}  // namespace ck
