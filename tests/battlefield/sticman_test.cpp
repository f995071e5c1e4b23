/*
 * Follows an enemy from its spawn to its death or removal, and checks what it leaves behind in the
 * wave list, the balance, the animators and the sounds. The fixture sets up the template, spawner
 * and money; SpawnBoth then runs a real wave and hands out its two enemies. The reward and
 * toughness tests build their own scene, one copying an enemy with no spawner present and the
 * other setting the spawner's clock by hand.
 */
#include "battlefield/sticman.h"

#include <gtest/gtest.h>

#include <ostream>

#include "battle_test_scene.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "shop/upgrade_loot_coins.h"

namespace ck {
namespace {

using test::BattleTestScene;

// A live wave of one group, so enemies come from the spawner as in a run.
class SticmanTest : public testing::Test {
 protected:
  SticmanTest() {
    // The template has to exist before the spawner, because the wave table refers to it.
    enemyTemplate = &battle.AddEnemyTemplate("A", 10.0f, 5);
    spawner = &battle.AddSpawner({WaweMain{{Wawe{{{*enemyTemplate, 2}}, 0.2f}}}});
    money = &battle.AddMoney(0);
  }

  // Starts the wave and lets both enemies spawn and start.
  void SpawnBoth() {
    battle.scene.Step(0.02_s);
    spawner->StartWawe();
    // The first enemy comes after 0.5 s and the second 0.2 / 2 = 0.1 s later, so one second covers
    // both.
    battle.Run(1.0_s);
    ASSERT_EQ(spawner->bots.size(), 2u);
    first = spawner->bots[0].Get();
    second = spawner->bots[1].Get();
  }

  BattleTestScene battle;
  Sticman* enemyTemplate = nullptr;
  WaweSpawner* spawner = nullptr;
  MoneyManager* money = nullptr;
  Sticman* first = nullptr;
  Sticman* second = nullptr;
};

TEST_F(SticmanTest, DamageToExactlyZeroKillsOnceAndPaysOnce) {
  SpawnBoth();
  first->TakeDamage(4.0f);
  EXPECT_FALSE(first->_deadSticmen);
  // This brings 10 health to exactly 0, which already counts as death.
  first->TakeDamage(6.0f);
  first->TakeDamage(6.0f);  // a second lethal hit in the same frame does nothing
  EXPECT_TRUE(first->_deadSticmen);
  EXPECT_EQ(money->Money(), 5);
  EXPECT_EQ(spawner->bots.size(), 1u);
  EXPECT_TRUE(first->gameObject().GetComponent<Rigidbody>()->IsKinematic());
  EXPECT_FALSE(first->_head->Enabled());
  EXPECT_FALSE(first->_body->Enabled());
  EXPECT_TRUE(first->_animator->IsTriggerSet("Dead"));
  // The hit marker belongs to the spawner; the kill reaches it through the listener that the test
  // scene connects in its constructor.
  EXPECT_TRUE(spawner->animatorHit->IsTriggerSet("Hit"));
  // Both enemies are copies of one template, so this shows that a trigger fired on one copy does
  // not reach the other.
  EXPECT_FALSE(second->_animator->IsTriggerSet("Dead"));
}

TEST_F(SticmanTest, LastDeathWinsTheWaveBeforeItsOwnCoins) {
  SpawnBoth();
  int balanceAtWin = -1;
  battle.events.waveWon[BattleEvents::Won::Hud].Add([&] { balanceAtWin = money->Money(); });
  first->TakeDamage(10.0f);
  EXPECT_EQ(balanceAtWin, -1);
  // The second death empties the wave list, and the win is published before this kill is paid. The
  // listener therefore sees only the first enemy's 5 coins, and the balance reaches 10 afterwards.
  second->TakeDamage(10.0f);
  EXPECT_EQ(balanceAtWin, 5);
  EXPECT_EQ(money->Money(), 10);
}

// A dead zone or a restart removes an enemy without its death: it still leaves the wave
// at once, and the last one out of a running wave ends it; after the wave nothing is won.
TEST_F(SticmanTest, RemovedWithoutDyingItLeavesTheWaveAtOnce) {
  SpawnBoth();
  int wins = 0;
  battle.events.waveWon[BattleEvents::Won::Hud].Add([&] { ++wins; });
  battle.scene.Remove(first->gameObject());
  EXPECT_EQ(spawner->bots.size(), 1u);
  EXPECT_EQ(wins, 0);
  battle.scene.Remove(second->gameObject());
  EXPECT_TRUE(spawner->bots.empty());
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(spawner->Active);
  EXPECT_EQ(money->Money(), 0) << "no kill, no coins";

  spawner->StartWawe();
  battle.Run(1.0_s);
  spawner->SetActive(false);  // the base fell
  // Enemies returns its own vector of pointers, so removing enemies does not disturb the loop.
  for (Sticman* enemy : battle.Enemies()) battle.scene.Remove(enemy->gameObject());
  EXPECT_EQ(wins, 1) << "clearing a finished wave wins nothing";
}

TEST_F(SticmanTest, EachBodyHitShowsOneArrowUntilNoneAreLeft) {
  GameObject& arrow1 = battle.scene.CreateObject("Arrow1", &enemyTemplate->transform());
  GameObject& arrow2 = battle.scene.CreateObject("Arrow2", &enemyTemplate->transform());
  arrow1.SetActive(false);
  arrow2.SetActive(false);
  // The arrows are attached before the spawn so that each copy gets its own, and the copy's list
  // must point to its own children rather than to the template's.
  enemyTemplate->_arrowsBody = {arrow1, arrow2};
  SpawnBoth();
  Log::Capture log;
  first->TakeDamageHit(10.0f);  // lethal: the arrow still shows
  EXPECT_EQ(first->_arrowsBody.size(), 1u);
  first->TakeDamageHit(1.0f);
  // The third hit finds no arrow left; it must neither log anything nor pay for the dead enemy
  // again.
  first->TakeDamageHit(1.0f);
  EXPECT_TRUE(first->_arrowsBody.empty());
  int shown = 0;
  for (Transform* child : first->transform().Children()) {
    if (child->gameObject().Name().starts_with("Arrow") && child->gameObject().ActiveSelf()) ++shown;
  }
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(arrow1.ActiveSelf());  // the template's models stay hidden
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(money->Money(), 5);
}

TEST_F(SticmanTest, HitsSoundByZoneWhileTheEnemyLives) {
  // The source goes on the template before the wave starts, so the spawned copies carry one too.
  enemyTemplate->_audio = enemyTemplate->gameObject().AddComponent<AudioSource>();
  SpawnBoth();
  first->TakeDamageHead(1.0f);
  first->TakeDamageHit(1.0f);
  first->TakeDamageHit(10.0f);  // the killing hit
  first->TakeDamageHit(1.0f);   // into the falling body: silent
  first->TakeDamageHead(1.0f);
  std::vector<std::string> clips;
  for (const PlayedSound& sound : battle.scene.System<Audio>().Played()) clips.push_back(sound.clip);
  EXPECT_EQ(clips, (std::vector<std::string>{"head_hit", "hit", "hit"}));
}

TEST_F(SticmanTest, StaysOnTheGroundAndWalksAlongX) {
  SpawnBoth();
  first->transform().Position({-50, 3, 2});
  // The frame is far shorter than the 0.02 s physics step, so the walk does not move x and the
  // positions can be compared exactly.
  battle.scene.Step(0.001_s);
  EXPECT_EQ(first->transform().Position(), glm::vec3(-50, 0.1f, 2));
  first->transform().Position({-50, -1, 2});
  battle.scene.Step(0.001_s);
  // The height is only capped from above: 3 comes down to 0.1, while -1 is left alone.
  EXPECT_EQ(first->transform().Position().y, -1.0f);

  Rigidbody& body = *first->gameObject().GetComponent<Rigidbody>();
  body.Velocity({7, 1, -2});
  // Each physics step sets x back to the walking speed of 2 and leaves y and z to the physics.
  first->FixedUpdate();
  EXPECT_EQ(body.Velocity(), glm::vec3(2, 1, -2));
}

TEST_F(SticmanTest, DeadRemovesTheEnemy) {
  SpawnBoth();
  first->TakeDamage(10.0f);
  // A lethal blow leaves the body in the scene; this call is what takes it out. The object can
  // still be asked whether it is removed because no frame has run since.
  first->Dead();
  EXPECT_TRUE(first->gameObject().Removed());
  EXPECT_EQ(battle.Enemies().size(), 1u);
}

struct RewardCase {
  int reward;
  float factor;  // 0: no loot-coin item in the scene
  int coins;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << "reward " << c.reward << " x " << c.factor; }

class SticmanReward : public testing::TestWithParam<RewardCase> {};

TEST_P(SticmanReward, PaysTheRewardTimesTheLootFactorTruncated) {
  BattleTestScene battle;
  MoneyManager& money = battle.AddMoney(0);
  if (GetParam().factor > 0) {
    UpgradeLootCoins& loot = battle.scene.CreateObject("Loot").AddComponent<UpgradeLootCoins>();
    loot._upgrades = {Upgrade(0, 1.0f), Upgrade(100, GetParam().factor)};
    loot._saveIndex = "LootCoins";
    loot.money = money;
    // The saved level 1 selects the second upgrade, which carries the factor of the case.
    battle.prefs.WriteInt("LootCoins", 1);
  }
  Sticman& enemyTemplate = battle.AddEnemyTemplate("A", 1.0f, GetParam().reward);
  battle.scene.Step(0.02_s);
  Sticman& enemy = *battle.scene.Instantiate(enemyTemplate.gameObject()).GetComponent<Sticman>();
  enemy.TakeDamage(1.0f);
  EXPECT_EQ(money.Money(), GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Rewards, SticmanReward,
                         testing::Values(RewardCase{5, 1.5f, 7}, RewardCase{5, 1.0f, 5}, RewardCase{3, 0.5f, 1},
                                         RewardCase{7, 2.2f, 15}, RewardCase{1, 0.9f, 0}, RewardCase{5, 0.0f, 5}));

struct ToughnessCase {
  float clock;
  float health;  // of 100 at start
};

void PrintTo(const ToughnessCase& c, std::ostream* os) { *os << "clock " << c.clock; }

class SticmanToughness : public testing::TestWithParam<ToughnessCase> {};

TEST_P(SticmanToughness, GainsTenPercentPerWholeMinuteOnTheClock) {
  BattleTestScene battle;
  Sticman& enemyTemplate = battle.AddEnemyTemplate("A", 100.0f);
  WaweSpawner& spawner = battle.AddSpawner({});
  battle.scene.Step(0.02_s);
  spawner.timeWawe = GetParam().clock;
  Sticman& enemy = *battle.scene.Instantiate(enemyTemplate.gameObject()).GetComponent<Sticman>();
  // The enemy reads the clock when it starts, in the next frame, so the spawner has to be set
  // before that step.
  enemy.waweSpawner = spawner;
  battle.scene.Step(0.02_s);
  EXPECT_FLOAT_EQ(enemy._health, GetParam().health);
}

// Only whole minutes count, and they add up rather than compound: 125 s is 2 minutes and gives
// 120, and 600 s is 10 minutes and gives exactly double.
INSTANTIATE_TEST_SUITE_P(Clocks, SticmanToughness,
                         testing::Values(ToughnessCase{0.0f, 100.0f}, ToughnessCase{0.5f, 100.0f},
                                         ToughnessCase{59.9f, 100.0f}, ToughnessCase{60.0f, 110.0f},
                                         ToughnessCase{125.0f, 120.0f}, ToughnessCase{600.0f, 200.0f}));

}  // namespace
}  // namespace ck
