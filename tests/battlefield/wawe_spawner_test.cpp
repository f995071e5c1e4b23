/*
 * Runs waves through the spawner and checks which enemies come, where and when, and how a wave
 * ends. A test fills the wave table, runs one frame so that the spawner reads the stored wave
 * number, calls StartWawe and lets time pass; the spawner's list of live enemies is what most
 * checks read. A wave is won when that list empties after the last enemy has been placed, and the
 * win moves the stored number on. Numbers past the table play a remix of its last entry.
 */
#include "battlefield/wawe_spawner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <map>
#include <ostream>
#include <string>

#include "battle_test_scene.h"
#include "platform/base/log.h"
#include "platform/base/quaternion.h"
#include "platform/base/random.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

using test::BattleTestScene;
using testing::ElementsAre;

Wawe Group(std::vector<Bots> bots, float time) { return Wawe{std::move(bots), time}; }

class WaweSpawnerTest : public testing::Test {
 protected:
  WaweSpawnerTest() {
    // The wave tables refer to these templates, so they are made before any spawner.
    a = &battle.AddEnemyTemplate("A");
    b = &battle.AddEnemyTemplate("B");
  }

  // Hides the scene's function of the same name in order to add the end screen too, which a won
  // wave then shows.
  WaweSpawner& AddSpawner(std::vector<WaweMain> table) {
    WaweSpawner& spawner = battle.AddSpawner(std::move(table));
    battle.AddRewardedMenu(&spawner);
    return spawner;
  }

  BattleTestScene battle;
  Sticman* a = nullptr;
  Sticman* b = nullptr;
};

struct NumberCase {
  const char* name;
  int stored;  // -1: no key yet, a first launch
  const char* shown;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class WaweSpawnerNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(WaweSpawnerNumber, ReadsAndWritesBackTheWaveNumberAndReportsItRaw) {
  BattleTestScene battle;
  if (GetParam().stored >= 0) battle.prefs.WriteInt(PreferenceKey::NumberWawe, GetParam().stored);
  Sticman& enemy = battle.AddEnemyTemplate("A");
  // Four equal entries keep the stored number 3 inside the table, whose entries count from 0.
  WaweSpawner& spawner = battle.AddSpawner(std::vector<WaweMain>(4, WaweMain{{Group({{enemy, 1}}, 1.0f)}}));
  battle.scene.Step(0.02_s);
  // Even a first launch, which finds no key, must have written one by the end of the first frame.
  EXPECT_TRUE(battle.prefs.HasKey(PreferenceKey::NumberWawe));
  spawner.StartWawe();
  EXPECT_EQ(spawner.wawenum->Text(), GetParam().shown);
  EXPECT_THAT(battle.analytics.Entries(),
              ElementsAre("LevlStart", "<flush>", std::string("Levl_Start_Num_") + GetParam().shown));
  EXPECT_TRUE(spawner.Active);
  EXPECT_EQ(spawner.timeWawe, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Numbers, WaweSpawnerNumber,
                         testing::Values(NumberCase{"FirstLaunch", -1, "0"}, NumberCase{"Stored", 3, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One spawn as the test sees it.
struct Spawned {
  std::string name;
  glm::vec3 position;
  Seconds time;
};

struct PoolCase {
  const char* name;
  std::vector<std::vector<int>> groups;  // per group: counts of A and B
  std::vector<float> times;              // per group
  std::vector<double> spawnTimes;
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }

class WaweSpawnerPool : public testing::TestWithParam<PoolCase> {};

// Each group places exactly its enemies, spaced time / total apart, with the draws for
// each enemy in the order road, spawn point, pool entry.
TEST_P(WaweSpawnerPool, PlacesTheGroupsEnemiesInDrawOrder) {
  BattleTestScene battle;
  Sticman* templates[] = {&battle.AddEnemyTemplate("A"), &battle.AddEnemyTemplate("B")};
  for (Sticman* sticman : templates) sticman->_animator = nullptr;  // no draws of its own
  WaweMain wave;
  for (std::size_t g = 0; g < GetParam().groups.size(); ++g) {
    std::vector<Bots> bots;
    // A count of 0 still makes an entry, so the cases also cover templates that add nothing to the
    // pool.
    for (std::size_t t = 0; t < 2; ++t) bots.push_back({*templates[t], GetParam().groups[g][t]});
    wave.wawes.push_back(Group(bots, GetParam().times[g]));
  }
  WaweSpawner& spawner = battle.AddSpawner({wave});
  const glm::quat across = Quaternion::Euler({0, 90, 0});
  spawner._roads1 = {battle.AddPoint("R1a", {-70, 0, -4}), battle.AddPoint("R1b", {-60, 1, -3}),
                     battle.AddPoint("R1c", {-50, 2, -5})};
  // Only the first point of road 1 is turned. Enemies on the negative z side must face this way
  // whichever point gave them their z.
  spawner._roads1[0]->Rotation(across);
  spawner._roads2 = {battle.AddPoint("R2a", {-68, 0, 4}), battle.AddPoint("R2b", {-40, 0, 3.5f})};
  // The replay below starts from the same seed, so nothing else may draw from the scene's
  // generator from here on: one extra draw would shift every later road, point and name.
  battle.scene.Rng().Seed(7);
  battle.scene.Step(0.02_s);
  spawner.StartWawe();

  std::vector<Spawned> spawned;
  // The 500 frames cover 10 s, well past the latest expected spawn at 6 s.
  for (int frame = 0; frame < 500; ++frame) {
    battle.scene.Step(BattleTestScene::kFrame);
    // Nothing dies in this test, so the list only grows, and a change in its size means a new
    // enemy at the back.
    if (spawner.bots.size() == spawned.size()) continue;
    ASSERT_EQ(spawner.bots.size(), spawned.size() + 1) << "two spawns in one frame";
    Sticman& last = *spawner.bots.back();
    spawned.push_back({last.gameObject().Name(), last.transform().Position(), battle.scene.Time().time});
    EXPECT_EQ(last.waweSpawner.Get(), &spawner);
    if (last.transform().Position().z < 0) {
      EXPECT_LT(Quaternion::Angle(last.transform().Rotation(), across), 0.01f);
    }
  }

  // Replay the draws: road, point, pool entry, for each enemy of each group in turn.
  Random replay(7);
  std::vector<Spawned> expected;
  std::size_t next = 0;
  for (const std::vector<int>& counts : GetParam().groups) {
    std::vector<std::string> pool;
    // The pool keeps the order of the table, all of A before all of B, because the drawn index
    // only means the same enemy if both sides line up alike.
    for (std::size_t t = 0; t < 2; ++t) pool.insert(pool.end(), counts[t], t == 0 ? "A" : "B");
    while (!pool.empty()) {
      const auto& road = replay.Range(0, 2) != 0 ? spawner._roads2 : spawner._roads1;
      // The place mixes two points: x and y come from the road's first point and only z from the
      // drawn one. Drawing R1c on road 1 gives (-70, 0, -5), not (-50, 2, -5).
      const glm::vec3 first = road[0]->Position();
      const float z = road[replay.Range(0, static_cast<int>(road.size()))]->Position().z;
      const int p = replay.Range(0, static_cast<int>(pool.size()));
      expected.push_back({pool[p], {first.x, first.y, z}, Seconds{GetParam().spawnTimes.at(next++)}});
      // A drawn enemy leaves the pool and the rest keep their order, so each group places exactly
      // its counts.
      pool.erase(pool.begin() + p);
    }
  }
  ASSERT_EQ(spawned.size(), expected.size());
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    EXPECT_EQ(spawned[i].name, expected[i].name) << "spawn " << i;
    EXPECT_NEAR(glm::distance(spawned[i].position, expected[i].position), 0.0f, 1e-4f) << "spawn " << i;
    // A spawn can only happen on a frame, so its time may be off by one frame; the tiny extra
    // absorbs rounding.
    EXPECT_NEAR(spawned[i].time.value, expected[i].time.value, BattleTestScene::kFrame.value + 1e-9) << "spawn " << i;
  }
  EXPECT_TRUE(spawner.Active);  // placing the last enemy does not win the wave
}

// Every wave begins with a wait of 0.5 s. Three enemies in 3 s then come 1 s apart, and the wait
// after a group's last enemy also runs before the next group. In the mixed case five enemies in 5
// s end at 4.5 s, the next group begins at 5.5 s, and its two enemies in 1 s are 0.5 s apart. An
// empty group adds no wait, whatever its time.
INSTANTIATE_TEST_SUITE_P(
    Groups, WaweSpawnerPool,
    testing::Values(PoolCase{"TwoAOneB", {{2, 1}}, {3.0f}, {0.5, 1.5, 2.5}},
                    PoolCase{"NextGroupAfterTheLastWait", {{1, 0}, {0, 2}}, {1.0f, 2.0f}, {0.5, 1.5, 2.5}},
                    PoolCase{"EmptyGroupWaitsNothing", {{0, 0}, {0, 1}}, {5.0f, 2.0f}, {0.5}},
                    PoolCase{"MixedGroups", {{3, 2}, {1, 1}}, {5.0f, 1.0f}, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Enemies that die before the next one comes leave the wave open: it is won by the death
// that empties the list once the spawn routine has placed its last enemy.
TEST_F(WaweSpawnerTest, AWaveIsWonOnlyOnceItsLastEnemyIsPlacedAndNoneIsLeft) {
  // The enemies are due at 0.5, 1.5 and 2.5 s. The runs below stop at 0.6, 1.6 and 2.6 s, just
  // after each one has come.
  WaweSpawner& spawner = AddSpawner({WaweMain{{Group({{*a, 2}}, 2.0f), Group({{*b, 1}}, 1.0f)}}});
  int wins = 0;
  battle.events.waveWon[BattleEvents::Won::Hud].Add([&] { ++wins; });
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  // Drops the entries written by the start, so that the checks below see only what the kills and
  // the win report.
  battle.analytics.Clear();
  for (const Seconds until : {0.6_s, 1.0_s}) {  // the first two, each killed before the next spawns
    battle.Run(until);
    ASSERT_EQ(spawner.bots.size(), 1u);
    spawner.bots.front()->TakeDamage(100.0f);
    EXPECT_TRUE(spawner.bots.empty());
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(spawner.Active);
  }
  EXPECT_TRUE(battle.analytics.Entries().empty());
  EXPECT_EQ(spawner.NumberWawe(), 0);

  battle.Run(1.0_s);  // the last group's enemy
  ASSERT_EQ(spawner.bots.size(), 1u);
  EXPECT_EQ(spawner.bots.front()->gameObject().Name(), "B");
  spawner.bots.front()->TakeDamage(100.0f);

  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(spawner.Active);
  EXPECT_TRUE(battle.scene.FindFirst<RewardedMenu>()) << "the end screen is shown";
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("End_levl_0_Win"));  // before the number moves on
  // Winning wave 0 also finishes the tutorial: the key is stored and the tutorial object is
  // hidden.
  EXPECT_EQ(battle.prefs.ReadInt(PreferenceKey::TutorialActive, 0), 1);
  EXPECT_FALSE(spawner.tutorialManager->ActiveSelf());
  EXPECT_EQ(spawner.NumberWawe(), 1);
  EXPECT_EQ(battle.prefs.ReadInt(PreferenceKey::NumberWawe, 0), 1);
  // More time must not bring a second win out of the spawn routine or the empty list.
  battle.Run(5.0_s);
  EXPECT_EQ(wins, 1);
}

TEST_F(WaweSpawnerTest, WinningALaterWaveLeavesTheTutorialAlone) {
  battle.prefs.WriteInt(PreferenceKey::NumberWawe, 4);
  // Five entries make wave 4 the last one in the table, so this is still an ordinary wave and not
  // a remix.
  WaweSpawner& spawner = AddSpawner(std::vector<WaweMain>(5, WaweMain{{Group({{*a, 1}}, 1.0f)}}));
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.Run(0.6_s);
  spawner.bots.front()->TakeDamage(100.0f);
  EXPECT_EQ(spawner.NumberWawe(), 5);
  EXPECT_FALSE(battle.prefs.HasKey(PreferenceKey::TutorialActive));
  EXPECT_TRUE(spawner.tutorialManager->ActiveSelf());
}

// The wave number stops at the largest int instead of wrapping to a negative index.
TEST_F(WaweSpawnerTest, AWinAtTheLargestWaveNumberKeepsIt) {
  battle.prefs.WriteInt(PreferenceKey::NumberWawe, INT_MAX);
  WaweSpawner& spawner = AddSpawner(std::vector<WaweMain>(5, WaweMain{{Group({{*a, 1}}, 1.0f)}}));
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.Run(0.6_s);
  ASSERT_EQ(spawner.bots.size(), 1u);
  // The number lies far beyond the five entries, where enemies may have grown much tougher; the
  // largest float kills at any finite health.
  spawner.bots.front()->TakeDamage(std::numeric_limits<float>::max());
  EXPECT_EQ(spawner.NumberWawe(), INT_MAX);
  EXPECT_EQ(battle.prefs.ReadInt(PreferenceKey::NumberWawe, 0), INT_MAX);
}

TEST_F(WaweSpawnerTest, PauseFreezesTheFirstWaitAndTheSpacing) {
  WaweSpawner& spawner = AddSpawner({WaweMain{{Group({{*a, 2}}, 2.0f)}}});
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.scene.TimeScale(0.0f);
  // Run counts real time, so three seconds of frames pass while game time stands still, and
  // neither the first wait nor the clock may move.
  battle.Run(3.0_s);
  EXPECT_TRUE(spawner.bots.empty());
  EXPECT_EQ(spawner.timeWawe, 0.0f);
  battle.scene.TimeScale(1.0f);
  battle.Run(0.5_s);
  ASSERT_EQ(spawner.bots.size(), 1u);
  battle.scene.TimeScale(0.0f);
  battle.Run(3.0_s);
  EXPECT_EQ(spawner.bots.size(), 1u);
  battle.scene.TimeScale(1.0f);
  // The two enemies are 2 / 2 = 1 s apart. The pause must not have used up any of that second, so
  // the whole of it is still needed.
  battle.Run(1.0_s);
  EXPECT_EQ(spawner.bots.size(), 2u);
}

TEST_F(WaweSpawnerTest, ANewStartDropsTheOldRoutineAndList) {
  WaweSpawner& spawner = AddSpawner({WaweMain{{Group({{*a, 3}}, 3.0f)}}});
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.Run(0.6_s);
  ASSERT_EQ(spawner.bots.size(), 1u);
  spawner.StartWawe();
  EXPECT_TRUE(spawner.bots.empty());
  // The new routine places its three by 2.5 s. Had the old one gone on, its two remaining enemies
  // would have joined the same list and made five.
  battle.Run(4.0_s);
  EXPECT_EQ(spawner.bots.size(), 3u);
  EXPECT_EQ(battle.Enemies().size(), 4u);  // the earlier run's enemy is the restart's to clear
}

TEST_F(WaweSpawnerTest, FallStopsSpawningAndKeepsTheWaveNumber) {
  WaweSpawner& spawner = AddSpawner({WaweMain{{Group({{*a, 3}}, 3.0f)}}});
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.Run(0.6_s);
  spawner.SetActive(false);
  // Long enough for the other two enemies, due at 1.5 and 2.5 s, to have come if the routine were
  // still running.
  battle.Run(5.0_s);
  EXPECT_EQ(spawner.bots.size(), 1u);
  EXPECT_EQ(spawner.NumberWawe(), 0);
  EXPECT_FALSE(spawner.Active);
}

TEST_F(WaweSpawnerTest, RemovedEnemiesDoNotHoldTheWaveOpen) {
  WaweSpawner& spawner = AddSpawner({WaweMain{{Group({{*a, 2}}, 0.2f)}}});
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.Run(1.0_s);
  ASSERT_EQ(spawner.bots.size(), 2u);
  battle.scene.Remove(spawner.bots[0]->gameObject());  // a dead zone takes it without a word
  battle.scene.Step(0.02_s);                           // and its memory is freed
  spawner.bots[1]->TakeDamage(100.0f);
  EXPECT_TRUE(spawner.bots.empty());
  EXPECT_EQ(spawner.NumberWawe(), 1);
}

// The clock runs with game time while the wave runs, so late enemies are tougher.
TEST_F(WaweSpawnerTest, DifficultyClockAdvancesWithGameTimeUntilTheWaveEnds) {
  // The first group's single enemy is followed by its full 70 s, so the second comes at 70.5 s.
  // One whole minute is then on the clock, and its 10 health becomes 11.
  WaweSpawner& spawner = AddSpawner({WaweMain{{Group({{*a, 1}}, 70.0f), Group({{*b, 1}}, 1.0f)}}});
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.Run(0.5_s);
  EXPECT_FLOAT_EQ(spawner.timeWawe, 0.5f);
  battle.Run(71.0_s);
  ASSERT_EQ(spawner.bots.size(), 2u);
  EXPECT_FLOAT_EQ(spawner.bots[0]->_health, 10.0f);
  EXPECT_FLOAT_EQ(spawner.bots[1]->_health, 11.0f);
  EXPECT_NEAR(spawner.timeWawe, 71.5f, 0.05f);
  // The later entry is killed first, because a death takes the enemy out of the list and would
  // shift the index of those behind it.
  spawner.bots[1]->TakeDamage(100.0f);
  spawner.bots[0]->TakeDamage(100.0f);
  const float atWin = spawner.timeWawe;
  battle.Run(1.0_s);
  EXPECT_EQ(spawner.timeWawe, atWin);
}

// Waves past the table: what each of the last entry's remixes placed, by template.
class WaweSpawnerEndless : public WaweSpawnerTest {
 protected:
  // Three clearly different healths let the total hit points tell whether a remix has kept the
  // strength of the entry.
  WaweSpawnerEndless() {
    a->_health = 10.0f;
    b->_health = 40.0f;
    c = &battle.AddEnemyTemplate("C", 20.0f);
  }

  std::map<std::string, int> PlayedAt(int wave) {
    // The spawner reads its number in its first frame, so the key is written before it is made and
    // stepped. Every call adds another spawner to the same scene; counting that spawner's own list
    // keeps enemies of earlier calls out.
    battle.prefs.WriteInt(PreferenceKey::NumberWawe, wave);
    WaweSpawner& spawner = AddSpawner(
        {WaweMain{{Group({{*c, 1}}, 1.0f)}}, WaweMain{{Group({{*a, 6}, {*b, 6}}, 6.0f), Group({{*c, 6}}, 6.0f)}}});
    spawner.endless = EndlessWawes{1.2f, 1.0f, 1.0f};
    battle.scene.Step(0.02_s);
    spawner.StartWawe();
    clock = spawner.timeWawe;
    // The last entry's 18 enemies come in two groups of 6 s each, the final one at 11.5 s, so 13 s
    // is enough to place them all.
    battle.Run(13.0_s);
    std::map<std::string, int> placed;
    for (const Ref<Sticman>& bot : spawner.bots) ++placed[bot->gameObject().Name()];
    return placed;
  }

  // Uses the templates' own health, so the growth from wave to wave does not enter the sum. The
  // unmixed entry gives 6 x 10 + 6 x 40 + 6 x 20 = 420.
  static float HitPoints(const std::map<std::string, int>& placed) {
    const std::map<std::string, float> health{{"A", 10.0f}, {"B", 40.0f}, {"C", 20.0f}};
    float total = 0.0f;
    for (const auto& [name, count] : placed) total += health.at(name) * static_cast<float>(count);
    return total;
  }

  static int Count(const std::map<std::string, int>& placed) {
    int total = 0;
    for (const auto& entry : placed) total += entry.second;
    return total;
  }

  Sticman* c = nullptr;
  float clock = 0.0f;
};

TEST_F(WaweSpawnerEndless, EachWavePastTheTableRemixesTheLastEntryFromItsNumber) {
  Log::Capture log;
  const std::map<std::string, int> third = PlayedAt(3);
  // The table has entries 0 and 1, so wave 3 is two past it. The growth is carried by the clock,
  // which starts at 600 x 0.44 = 264 s; that is four whole minutes at 10 percent each.
  EXPECT_NEAR(clock, 600.0f * (1.2f * 1.2f - 1.0f), 0.01f);  // two waves past: health x 1.4
  EXPECT_TRUE(log.Contains("past the wave table"));
  // The same numbers and about the same hit points (a whole enemy's rounding) in another mix.
  EXPECT_EQ(Count(third), 18);
  EXPECT_NEAR(HitPoints(third), 420.0f, 40.0f);
  EXPECT_NE(third, PlayedAt(4));
  // Another wave has been played in between, so an equal result shows that the mix follows from
  // the wave number and not from what was drawn before.
  EXPECT_EQ(third, PlayedAt(3));
}

struct AttackScaleCase {
  const char* name;
  float reference;  // the attacks' reference health
  float health;     // of the wave's enemies
  float left;       // after a blow of 5
};

void PrintTo(const AttackScaleCase& c, std::ostream* os) { *os << c.name; }

class WaweSpawnerAttackScale : public testing::TestWithParam<AttackScaleCase> {};

TEST_P(WaweSpawnerAttackScale, AnAttacksBlowGrowsWithTheWavesEnemyHealth) {
  const AttackScaleCase& c = GetParam();
  BattleTestScene battle;
  Sticman& enemy = battle.AddEnemyTemplate("A", c.health);
  WaweSpawner& spawner = battle.AddSpawner({WaweMain{{Group({{enemy, 1}}, 1.0f)}}});
  spawner.attackReferenceHealth = c.reference;
  battle.scene.Step(0.02_s);
  spawner.StartWawe();
  battle.Run(0.6_s);
  ASSERT_EQ(spawner.bots.size(), 1u);
  // The blow is multiplied by the wave's enemy health over the reference, but never by less than
  // 1.
  spawner.bots[0]->TakeAttackDamage(5.0f, RunTally::kLightning);
  EXPECT_FLOAT_EQ(spawner.bots[0]->_health, c.left);
}

// Health 40 against a reference of 20 turns the 5 into 10 and leaves 30. Health 10 would halve the
// blow, so it stays at 5 and leaves 5. A reference of 0 switches scaling off, and 40 drops to 35.
INSTANTIATE_TEST_SUITE_P(Cases, WaweSpawnerAttackScale,
                         testing::Values(AttackScaleCase{"TwiceTheReferenceDoubles", 20.0f, 40.0f, 30.0f},
                                         AttackScaleCase{"WeakerWavesKeepTheCardsDamage", 20.0f, 10.0f, 5.0f},
                                         AttackScaleCase{"NoReferenceNeverScales", 0.0f, 40.0f, 35.0f}),
                         [](const testing::TestParamInfo<AttackScaleCase>& info) { return info.param.name; });

// With no entry there is nothing to play or remix, so the start has to log an error and leave the
// spawner inactive.
TEST_F(WaweSpawnerTest, EmptyTableStartsNoWave) {
  WaweSpawner& spawner = AddSpawner({});
  battle.scene.Step(0.02_s);
  Log::Capture log;
  spawner.StartWawe();
  battle.Run(1.0_s);
  EXPECT_FALSE(spawner.Active);
  EXPECT_TRUE(log.Contains("error: wave spawner: the wave table is empty"));
}

}  // namespace
}  // namespace ck
