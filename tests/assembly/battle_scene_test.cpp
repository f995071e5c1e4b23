#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <fstream>
#include <map>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "battlefield/base_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/pick_first_card.h"
#include "flow/money_manager.h"
#include "flow/rewarded_menu.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/services/sqlite_preference_store.h"
#include "platform/services/testing/memory_preference_store.h"
#include "platform/services/testing/recording_event_analytics.h"
#include "platform/temp_folder.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "run_game.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

const std::filesystem::path kSmallTuning = CK_TEST_DATA_DIR "/tuning_small";

// The small fixture: wave 0 holds six fast walkers, the base stands five hits.
class BattleSceneTest : public ::testing::Test {
 protected:
  BattleSceneTest() : tuning_(TuningLoader::Load(kSmallTuning)) {
    Log::SetStderr(false);
    prefs_.WriteInt(PreferenceKey::TutorialActive, 1);  // a returning player; the headless runs meet the hints
    scene_.UseService<PreferenceStore>(prefs_);
    scene_.UseService<EventAnalytics>(analytics_);
    scene_.Rng().Seed(3);
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    scene_.Step(Seconds{1.0 / 60.0});
  }
  ~BattleSceneTest() override { Log::SetStderr(true); }

  // How often each sound played, by name.
  std::map<std::string, int> SoundsPlayed() {
    std::map<std::string, int> count;
    for (const PlayedSound& sound : scene_.System<Audio>().Played()) ++count[sound.clip];
    return count;
  }

  // Steps until the earnings show. A defended run kills the whole wave once it has been
  // placed (1.5 s); killing the first enemy at once would already win, the list being empty.
  void PlayUntilEarnings(bool defend) {
    for (int frame = 0; frame < 60 * 120 && !battle_.rewardPanel->ActiveInHierarchy(); ++frame) {
      if (defend && frame == 90) {
        for (Sticman* enemy : scene_.FindAll<Sticman>()) enemy->TakeDamage(1000.0f);
      }
      test::PickFirstCard(battle_);
      scene_.Step(Seconds{1.0 / 60.0});
    }
    ASSERT_TRUE(battle_.rewardPanel->ActiveInHierarchy());
  }

  Tuning tuning_;
  TestScene scene_;
  MemoryPreferenceStore prefs_;
  RecordingEventAnalytics analytics_;
  BattleScene battle_;
};

TEST_F(BattleSceneTest, AnUndefendedBaseFallsAndTheWaveNumberStays) {
  battle_.playButton->Press();
  PlayUntilEarnings(false);
  EXPECT_TRUE(battle_.base->Dead);
  EXPECT_EQ(battle_.base->realHP, 5);
  EXPECT_EQ(battle_.base->zombie->Text(), "5/5");
  EXPECT_EQ(battle_.spawner->NumberWawe(), 0);
  EXPECT_EQ(scene_.TimeScale(), 0.0f);  // the end screen pauses
  const auto& events = analytics_.Entries();
  EXPECT_NE(std::find(events.begin(), events.end(), "End_levl_0_Fail"), events.end());
  EXPECT_EQ(std::find(events.begin(), events.end(), "End_levl_0_Win"), events.end());
  EXPECT_EQ(prefs_.ReadInt(PreferenceKey::Money, 0), 500);
  EXPECT_EQ(prefs_.ReadInt(PreferenceKey::NewGame, 0), 1);
  EXPECT_EQ(SoundsPlayed(), (std::map<std::string, int>{{"button", 1}, {"arrival", 5}, {"fall", 1}}));
}

TEST_F(BattleSceneTest, KillingEveryEnemyWinsPaysAndMovesToTheNextWave) {
  battle_.playButton->Press();
  PlayUntilEarnings(true);
  EXPECT_FALSE(battle_.base->Dead);
  EXPECT_EQ(battle_.spawner->NumberWawe(), 1);
  EXPECT_EQ(prefs_.ReadInt(PreferenceKey::NumberWawe, 0), 1);
  EXPECT_EQ(prefs_.ReadInt(PreferenceKey::TutorialActive, 0), 1);
  EXPECT_EQ(battle_.money->Money(), 500 + 6 * 5);  // six walkers of 5 coins, loot factor 1
  EXPECT_EQ(battle_.rewardedMenu->Money->Text(), "30");
  EXPECT_EQ(SoundsPlayed(), (std::map<std::string, int>{{"button", 1}, {"win", 1}}));
}

// A blow the enemy lives through makes it flinch for a few tenths of a second and walk on;
// a burn's tick does not, nor does a lethal blow (it dies); a second blow mid-flinch
// starts the flinch again.
TEST_F(BattleSceneTest, AnEnemyFlinchesFromABlowItSurvivesThenWalksOn) {
  struct Case {
    const char* name;
    float damage;
    Sticman::Reaction reaction;
    bool secondBlow;        // again 0.25 s after the first
    const char* states[3];  // 0.05 s, 0.5 s and 0.7 s after the first blow
  };
  const Case cases[] = {
      {"a blow it survives", 2.0f, Sticman::Reaction::Flinch, false, {"Hit", "Walk", "Walk"}},
      {"a burn's tick", 2.0f, Sticman::Reaction::None, false, {"Walk", "Walk", "Walk"}},
      {"a lethal blow", 1000.0f, Sticman::Reaction::Flinch, false, {"Dead", "Dead", "Dead"}},
      {"a second blow mid-flinch", 2.0f, Sticman::Reaction::Flinch, true, {"Hit", "Hit", "Walk"}},
  };
  constexpr int kFrameRate = 60;
  battle_.playButton->Press();
  for (int frame = 0; frame < 5 * kFrameRate && battle_.spawner->bots.size() < std::size(cases); ++frame) {
    scene_.Step(Seconds{1.0 / kFrameRate});
  }
  ASSERT_GE(battle_.spawner->bots.size(), std::size(cases));
  const std::vector<Ref<Sticman>> enemies(battle_.spawner->bots.begin(),
                                          battle_.spawner->bots.begin() + std::size(cases));
  const int checks[3] = {3, 30, 42};  // frames after the first blow
  for (int frame = 0; frame <= checks[2]; ++frame) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      if (frame == 0 || (frame == 15 && cases[i].secondBlow))
        enemies[i]->TakeDamage(cases[i].damage, {}, cases[i].reaction);
    }
    scene_.Step(Seconds{1.0 / kFrameRate});
    for (int check = 0; check < 3; ++check) {
      if (frame + 1 != checks[check]) continue;
      for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(enemies[i]->_animator->CurrentState(), cases[i].states[check])
            << cases[i].name << ", frame " << checks[check];
      }
    }
  }
  EXPECT_EQ(RunTally::Of(scene_).Flinches(), 3);  // the report counts the blows that flinched
}

TEST_F(BattleSceneTest, ContinueClearsTheRunAndTheNextRunStartsClean) {
  battle_.playButton->Press();
  PlayUntilEarnings(false);
  battle_.continueButton->Press();
  scene_.Step(Seconds{1.0 / 60.0});
  EXPECT_TRUE(scene_.FindAll<Sticman>().empty());
  EXPECT_FALSE(battle_.base->Dead);
  EXPECT_EQ(battle_.base->realHP, 0);
  EXPECT_EQ(scene_.TimeScale(), 1.0f);
  EXPECT_TRUE(battle_.menu->ActiveInHierarchy());
  EXPECT_FALSE(battle_.rewardedMenu->gameObject().ActiveInHierarchy());

  battle_.playButton->Press();
  PlayUntilEarnings(false);
  EXPECT_TRUE(battle_.base->Dead);
}

using test::RunGame;
using test::RunResult;

TEST(HeadlessRunsTest, TwoRunsPrintTheirLinesAndTheSaveCarriesOver) {
  TempFolder home;
  const std::filesystem::path save = home.Path() / "progress.db";
  const std::string arguments =
      "--headless --seed 5 --runs 2 --tuning " + kSmallTuning.string() + " --save " + save.string();
  const RunResult first = RunGame(arguments, home.Path(), false);
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.output,
            // The tutorial's run stands all six walkers on its sturdy base and so is won;
            // wave 1's two walkers cannot bring down the base's five hit points.
            "run 1: wave 0, spawned 6, killed 0, arrived 6, base 6/100, outcome win, coins earned 0, balance 500, "
            "level 1, level-ups 0, cards none\n"
            "run 2: wave 1, spawned 2, killed 0, arrived 2, base 2/5, outcome win, coins earned 0, balance 500, level "
            "1, level-ups 0, cards none\n");

  std::string error;
  {
    auto store = SqlitePreferenceStore::Open(save, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->ReadInt(PreferenceKey::NewGame, 0), 1);
    EXPECT_EQ(store->ReadInt(PreferenceKey::Money, 0), 500);
    EXPECT_EQ(store->ReadInt(PreferenceKey::NumberWawe, -1), 2);
    store->WriteInt(PreferenceKey::NumberWawe, 1);  // as if only wave 0 had been won
    store->WriteInt(PreferenceKey::Money, 777);
  }
  const RunResult second = RunGame(arguments + " --runs 1", home.Path(), false);
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_NE(second.output.find("run 1: wave 1, spawned 2"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("balance 777"), std::string::npos) << second.output;
}

TEST(HeadlessRunsTest, BrokenTuningStopsTheStartWithOneLine) {
  TempFolder home;
  std::filesystem::copy(kSmallTuning, home.Path() / "tuning");
  std::ofstream(home.Path() / "tuning" / "waves.json") << R"({"waves": [{"groups": []}]})";
  const RunResult result = RunGame("--headless --tuning " + (home.Path() / "tuning").string(), home.Path());
  const std::string& output = result.output;
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(output.find("waves.json: /waves/0/groups: expected a non-empty list"), std::string::npos) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

// A child plays runs on the real store, killing every enemy as it appears, and reports the
// balance after each kill; killed at seeded random moments (in a kill's write, a level-up,
// the end screen), the store must hold at least every balance reported, never a first
// launch's grant again, and stay sound.
TEST(CoinDurabilityTest, KilledWhilePlayingKeepsEveryReportedBalance) {
  constexpr int kKills = 30;
  constexpr int kReward = 5;  // a walker's reward in the fixture, at a loot factor of 1
  TempFolder home;
  const std::filesystem::path file = home.Path() / "progress.db";
  std::mt19937 random(1223);
  int reported = -1;
  for (int round = 0; round < kKills; ++round) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      Log::SetStderr(false);
      std::string error;
      auto store = SqlitePreferenceStore::Open(file, &error);
      if (!store) _exit(1);
      store->WriteInt(PreferenceKey::TutorialActive, 1);  // straight to the waves, past the hints
      const Tuning tuning = TuningLoader::Load(kSmallTuning);
      TestScene scene;
      scene.UseService<PreferenceStore>(*store);
      scene.Rng().Seed(static_cast<std::uint64_t>(round));
      const BattleScene battle = BattleSceneBuilder(scene, tuning).Build();
      scene.Step(Seconds{1.0 / 60.0});
      for (;;) {
        battle.playButton->Press();
        for (int frame = 0; frame < 60 * 120 && !battle.rewardPanel->ActiveInHierarchy(); ++frame) {
          for (Sticman* enemy : scene.FindAll<Sticman>()) {
            if (!enemy->gameObject().ActiveInHierarchy() || enemy->_deadSticmen) continue;
            enemy->TakeDamage(1000.0f);
            const int balance = MoneyManager::instance->Money();
            if (write(channel[1], &balance, sizeof balance) != sizeof balance) _exit(1);
          }
          test::PickFirstCard(battle);
          scene.Step(Seconds{1.0 / 60.0});
        }
        battle.continueButton->Press();
        scene.Step(Seconds{1.0 / 60.0});
      }
    }
    close(channel[1]);
    // Wait for the round's first kill, so a loaded machine cannot make every kill come
    // after the moment the child is killed.
    int first = 0;
    ASSERT_EQ(read(channel[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    reported = first;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    for (int balance; read(channel[0], &balance, sizeof balance) == sizeof balance;) reported = balance;
    close(channel[0]);

    std::string error;
    auto store = SqlitePreferenceStore::Open(file, &error);
    ASSERT_NE(store, nullptr) << error;
    const int stored = store->ReadInt(PreferenceKey::Money, 0);
    // The kill in flight may have paid unreported; anything else is a lost or extra write.
    EXPECT_TRUE(stored == reported || stored == reported + kReward)
        << "after kill " << round << ": stored " << stored << ", reported " << reported;
    reported = stored;
    EXPECT_EQ(store->ReadInt(PreferenceKey::NewGame, 0), 1);
  }
  EXPECT_GT(reported, 500) << "the kills came too early to test anything";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

}  // namespace
}  // namespace ck
