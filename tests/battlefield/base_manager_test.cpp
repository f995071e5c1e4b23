/*
 * Checks the base that enemies try to reach: damage from arrivals, the fall, regeneration, reset
 * and the maximum taken from the health item. The fixture starts a wave, waits until it has fully
 * spawned and counts the events for falls, wins and arrivals; tests then feed enemies to the base
 * directly instead of waiting for them to walk. Damage counts upwards: realHP starts at 0 and the
 * base falls when it reaches the maximum, so "1/3" means one point lost.
 */
#include "battlefield/base_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "battle_test_scene.h"
#include "battlefield/dead_zone.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "save/preference_keys.h"
#include "shop/upgrade_health.h"

namespace ck {
namespace {

using test::BattleTestScene;
using testing::ElementsAre;

// A running wave of `count` enemies that have all spawned, and a base of `maxHP`.
class BaseManagerTest : public testing::Test {
 protected:
  // Listeners are added before the first step, and that step comes before the wave starts so that
  // the base has found its spawner. Four enemies spawn over 0.08 s and the run lasts 0.68 s, which
  // leaves a margin. A failed assertion here ends only this helper, not the calling test.
  // Analytics are cleared last, so tests see only what the outcome reports.
  void StartWave(int count, int maxHP) {
    Sticman& enemy = battle.AddEnemyTemplate("A");
    spawner = &battle.AddSpawner({WaweMain{{Wawe{{{enemy, count}}, 0.02f * static_cast<float>(count)}}}});
    menu = &battle.AddRewardedMenu(spawner);
    base = &battle.AddBase(maxHP);
    battle.events.keepFell[BattleEvents::Fell::Hud].Add([this] { ++fails; });
    battle.events.enemyArrived[BattleEvents::Arrived::KeepVoice].Add([this](Sticman&) { ++arrivals; });
    battle.events.waveWon[BattleEvents::Won::Hud].Add([this] { ++wins; });
    battle.scene.Step(0.02_s);
    spawner->StartWawe();
    battle.Run(Seconds{0.6 + 0.02 * count});
    ASSERT_EQ(spawner->bots.size(), static_cast<std::size_t>(count));
    battle.analytics.Clear();
  }

  // Enemies leave the list when they arrive or die, so repeated calls with index 0 give a
  // different enemy each time. Keep the reference if the enemy is needed after its arrival.
  Sticman& Bot(std::size_t index) { return *spawner->bots.at(index); }

  BattleTestScene battle;
  WaweSpawner* spawner = nullptr;
  RewardedMenu* menu = nullptr;
  BaseManager* base = nullptr;
  int fails = 0;
  int wins = 0;
  int arrivals = 0;
};

TEST(BaseManager, AnEnemyWalkingIntoTheBaseIsAnArrival) {
  BattleTestScene battle;
  Sticman& enemy = battle.AddEnemyTemplate("A");
  WaweSpawner& spawner = battle.AddSpawner({WaweMain{{Wawe{{{enemy, 1}}, 1.0f}}}});
  BaseManager& base = battle.AddBase(10);
  // The base is 5 units from where the enemy starts, about 2.5 s of walking: too far for the first
  // second, near enough for the 3.5 s in all.
  base.transform().Position({-65, 0, 0});
  base.gameObject().GetComponent<BoxCollider>()->Size({1, 4, 20});
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.Run(1.0_s);
  ASSERT_EQ(spawner.bots.size(), 1u);
  EXPECT_EQ(base.realHP, 0);
  battle.Run(2.5_s);  // 2 units per second from x = -70
  EXPECT_EQ(base.realHP, 1);
  EXPECT_TRUE(spawner.bots.empty());
  EXPECT_TRUE(battle.Enemies().empty());
  EXPECT_EQ(spawner.NumberWawe(), 1);
}

TEST_F(BaseManagerTest, StartFindsTheSpawnerAndShowsAFullBase) {
  StartWave(1, 3);
  EXPECT_EQ(base->spawner.Get(), spawner);
  EXPECT_EQ(base->zombie->Text(), "0/3");
  EXPECT_EQ(base->HPBar->FillAmount(), 1.0f);
}

TEST_F(BaseManagerTest, EachArrivalCostsAHitPointAndTheMaximumFalls) {
  // One enemy more than the base has hit points, so that one is left to arrive after the fall.
  StartWave(4, 3);
  Sticman& arriving = Bot(0);
  BattleTestScene::Arrive(*base, arriving);
  EXPECT_TRUE(arriving.gameObject().Removed());
  EXPECT_EQ(spawner->bots.size(), 3u);
  EXPECT_EQ(base->zombie->Text(), "1/3");
  EXPECT_FLOAT_EQ(base->HPBar->FillAmount(), 2.0f / 3.0f);
  BattleTestScene::Arrive(*base, Bot(0));
  EXPECT_EQ(fails, 0);
  BattleTestScene::Arrive(*base, Bot(0));

  EXPECT_TRUE(base->Dead);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(arrivals, 3);
  EXPECT_EQ(base->zombie->Text(), "3/3");
  EXPECT_EQ(base->HPBar->FillAmount(), 0.0f);
  EXPECT_FALSE(spawner->Active);
  EXPECT_TRUE(menu->gameObject().ActiveSelf());
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("End_levl_0_Fail"));

  // After the fall an arrival is neither counted nor removed.
  Sticman& late = Bot(0);
  BattleTestScene::Arrive(*base, late);
  EXPECT_FALSE(late.gameObject().Removed());
  EXPECT_EQ(spawner->bots.size(), 1u);
  EXPECT_EQ(base->realHP, 3);
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(arrivals, 3);
}

TEST_F(BaseManagerTest, LastEnemyArrivingCountsLikeAKill) {
  StartWave(1, 10);
  // A single arrival empties the wave while the base still stands at 1 of 10, so the wave is won
  // and the number moves on.
  BattleTestScene::Arrive(*base, Bot(0));
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(spawner->NumberWawe(), 1);
  EXPECT_EQ(base->zombie->Text(), "1/10");
}

// The arrival that makes the base fall ends the run as a fall only, even when it was
// the last living enemy.
TEST_F(BaseManagerTest, FallByTheLastEnemyIsNotAlsoAWin) {
  StartWave(1, 1);
  // Taken before the arrival, which removes the enemy from the list; its removal is checked
  // through this reference afterwards.
  Sticman& last = Bot(0);
  BattleTestScene::Arrive(*base, last);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(wins, 0);
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("End_levl_0_Fail"));
  EXPECT_EQ(spawner->NumberWawe(), 0);
  EXPECT_FALSE(battle.prefs.HasKey(PreferenceKey::TutorialActive));
  EXPECT_TRUE(spawner->bots.empty());
  EXPECT_TRUE(last.gameObject().Removed());
}

// Kills after the fall (turrets, attacks and burns go on over the end screen) never win
// the fallen wave: one outcome is reported and the wave number stays.
TEST_F(BaseManagerTest, AKillAfterTheFallDoesNotWin) {
  StartWave(3, 1);
  BattleTestScene::Arrive(*base, Bot(0));
  ASSERT_TRUE(base->Dead);
  // The two lines kill two different enemies, since the first one leaves the list as it dies.
  // Together with the arrival that uses up all three.
  Bot(0).TakeDamage(100.0f);
  Bot(0).TakeDamage(100.0f);
  EXPECT_TRUE(spawner->bots.empty());
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(wins, 0);
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("End_levl_0_Fail"));
  EXPECT_EQ(spawner->NumberWawe(), 0);
  EXPECT_FALSE(battle.prefs.HasKey(PreferenceKey::TutorialActive));
}

TEST_F(BaseManagerTest, DeadEnemiesAndOtherObjectsAreNotArrivals) {
  // The second enemy stays alive, so killing the first does not win the wave and the win count of
  // 0 says something about the arrival alone.
  StartWave(2, 10);
  Sticman& dead = Bot(0);
  dead.TakeDamage(100.0f);
  BattleTestScene::Arrive(*base, dead);
  GameObject& log = battle.scene.CreateObject("Log");
  base->OnTriggerEnter(log.AddComponent<BoxCollider>());
  EXPECT_EQ(base->realHP, 0);
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(arrivals, 0);
  EXPECT_FALSE(log.Removed());
}

TEST_F(BaseManagerTest, RegenerationHealsWhileThereIsDamage) {
  StartWave(3, 10);
  // Ticks every 5 s, each healing 20% of 10 = 2 points. The first tick comes a full period after
  // the damage: nothing at 4.9 s, healed by 5.1 s. One point of damage goes to 0, not to -1, and
  // regeneration then stops until the next arrival.
  base->RengenEnable(5.0f, 20.0f);
  EXPECT_EQ(base->renegValue, 2);
  EXPECT_FALSE(base->activeRegen);  // the next damage starts it
  BattleTestScene::Arrive(*base, Bot(0));
  EXPECT_EQ(base->zombie->Text(), "1/10");
  EXPECT_TRUE(base->activeRegen);
  battle.Run(4.9_s);
  EXPECT_EQ(base->realHP, 1);
  battle.Run(0.2_s);
  EXPECT_EQ(base->zombie->Text(), "0/10");
  EXPECT_FALSE(base->activeRegen);
  BattleTestScene::Arrive(*base, Bot(0));
  BattleTestScene::Arrive(*base, Bot(0));
  EXPECT_TRUE(base->activeRegen);
  battle.Run(5.1_s);
  EXPECT_EQ(base->realHP, 0);
}

TEST_F(BaseManagerTest, RegenerationGivesBackAtMostItsShareOfTheMaximumInARun) {
  StartWave(8, 10);
  base->regenerationPerRun = 0.3f;  // 3 of 10 hit points
  base->RengenEnable(1.0f, 20.0f);  // 2 a tick
  // Damage of 6 falls by 2 at the first tick. The second tick may give only the 1 point left of
  // the 3 allowed, which leaves 3 and ends regeneration.
  for (int i = 0; i < 6; ++i) BattleTestScene::Arrive(*base, Bot(0));
  battle.Run(5.0_s);
  EXPECT_EQ(base->healed, 3);
  EXPECT_EQ(base->realHP, 3);
  EXPECT_FALSE(base->activeRegen);
  BattleTestScene::Arrive(*base, Bot(0));  // spent: later damage heals nothing more
  battle.Run(3.0_s);
  EXPECT_EQ(base->realHP, 4);
  // The period and the amount per tick survive the reset, as nothing enables regeneration again.
  // Only what was really healed is counted: the tick could give 2 but finds 1 point of damage, so
  // healed is 1. The eight enemies are used up as 6, 1 and 1.
  base->Reset();  // a new run has its share again
  BattleTestScene::Arrive(*base, Bot(0));
  battle.Run(1.1_s);
  EXPECT_EQ(base->realHP, 0);
  EXPECT_EQ(base->healed, 1);
}

TEST_F(BaseManagerTest, RegenerationStandsStillWhilePausedAndRestartsAfterTheBaseWasHidden) {
  StartWave(2, 10);
  base->RengenEnable(1.0f, 10.0f);
  BattleTestScene::Arrive(*base, Bot(0));
  // With the time scale at 0, three seconds pass without a tick, though the period is 1 s.
  battle.scene.TimeScale(0.0f);
  battle.Run(3.0_s);
  EXPECT_EQ(base->realHP, 1);
  battle.scene.TimeScale(1.0f);
  // Hiding the base ends its regeneration, and showing it does not resume it; the next damage
  // does. The damage is then 2, and one tick of 10% of 10 = 1 leaves 1.
  base->gameObject().SetActive(false);
  base->gameObject().SetActive(true);
  EXPECT_FALSE(base->activeRegen);
  BattleTestScene::Arrive(*base, Bot(0));
  EXPECT_TRUE(base->activeRegen);
  battle.Run(1.1_s);
  EXPECT_EQ(base->realHP, 1);
}

TEST_F(BaseManagerTest, RegenerationShareIsTakenOfTheMaximumAtTheCall) {
  StartWave(1, 10);
  // 25% of 10 is 2.5, cut to 2. Raising the maximum to 100 afterwards leaves it at 2 instead of
  // making it 25, so the order of the two calls matters.
  base->RengenEnable(5.0f, 25.0f);  // 2.5 truncated
  base->SetMaxHP(100);
  EXPECT_EQ(base->renegValue, 2);
  EXPECT_EQ(base->zombie->Text(), "0/100");
}

TEST_F(BaseManagerTest, ResetStandsTheBaseUpAgain) {
  StartWave(2, 2);
  BattleTestScene::Arrive(*base, Bot(0));
  BattleTestScene::Arrive(*base, Bot(0));
  ASSERT_TRUE(base->Dead);
  // Clears both the fallen state and the damage, while the maximum of 2 stays.
  base->Reset();
  EXPECT_FALSE(base->Dead);
  EXPECT_EQ(base->zombie->Text(), "0/2");
}

TEST_F(BaseManagerTest, AudioVolumeGoesToTheMasterVolume) {
  StartWave(1, 1);
  base->SetAudioVolume(0.25f);
  EXPECT_EQ(battle.scene.System<Audio>().MasterVolume(), 0.25f);
}

// One value of the health item, the maximum the base should take from it, and whether the
// correction to 1 should be logged.
struct MaxHPCase {
  float itemValue;
  int maxHP;
  bool logged;
};

// GoogleTest finds this by its name and signature and prints the value with it, instead of the
// struct's raw bytes.
void PrintTo(const MaxHPCase& c, std::ostream* os) { *os << "item value " << c.itemValue; }

class BaseManagerMaxHP : public testing::TestWithParam<MaxHPCase> {};

// The item's value replaces the 10 the base was made with. Fractions are cut off, so 7.9 gives 7,
// while 0.5 would give 0 and is raised to 1 with a message.
TEST_P(BaseManagerMaxHP, TakesTheHealthItemsValueAndStaysPositive) {
  BattleTestScene battle;
  BaseManager& base = battle.AddBase(10);
  UpgradeHealth& health = battle.scene.CreateObject("Health").AddComponent<UpgradeHealth>();
  health._upgrades = {Upgrade(0, GetParam().itemValue)};
  health._saveIndex = "Health";
  health._base = base;
  // Capturing starts before the step, because the base takes the value, and may log, during it.
  Log::Capture log;
  battle.scene.Step(0.02_s);
  EXPECT_EQ(base.maxHP, GetParam().maxHP);
  EXPECT_EQ(log.Contains("is taken as 1"), GetParam().logged);
  EXPECT_EQ(base.HPBar->FillAmount(), 1.0f);
}

// 1.0 and 0.5 stand on either side of the limit: both end at 1, but only the second is logged.
INSTANTIATE_TEST_SUITE_P(Values, BaseManagerMaxHP,
                         testing::Values(MaxHPCase{7.9f, 7, false}, MaxHPCase{1.0f, 1, false}, MaxHPCase{0.5f, 1, true},
                                         MaxHPCase{0.0f, 1, true}, MaxHPCase{-3.0f, 1, true}));

// Unlike the base, the zone makes no difference between an enemy and any other object: both are
// removed at the touch. Their references are still readable afterwards, which the last two checks
// rely on.
TEST(DeadZone, RemovesWhateverEntersIt) {
  BattleTestScene battle;
  DeadZone& zone = battle.scene.CreateObject("DeadZone").AddComponent<DeadZone>();
  Sticman& enemyTemplate = battle.AddEnemyTemplate("A");
  battle.scene.Step(0.02_s);
  GameObject& enemy = battle.scene.Instantiate(enemyTemplate.gameObject());
  GameObject& stray = battle.scene.CreateObject("Log");
  zone.OnTriggerEnter(*enemy.GetComponent<BoxCollider>());
  zone.OnTriggerEnter(stray.AddComponent<BoxCollider>());
  EXPECT_TRUE(enemy.Removed());
  EXPECT_TRUE(stray.Removed());
}

}  // namespace
}  // namespace ck
