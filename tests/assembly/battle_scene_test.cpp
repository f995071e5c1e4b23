#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "battlefield/base_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/pick_first_card.h"
#include "flow/back_navigation.h"
#include "flow/money_manager.h"
#include "flow/rewarded_menu.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/services/sqlite_preference_store.h"
#include "platform/services/testing/memory_preference_store.h"
#include "platform/services/testing/recording_event_analytics.h"
#include "platform/small_filesystem.h"
#include "platform/temp_folder.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "run_game.h"
#include "save/preference_keys.h"
#include "shop/main_upgrade_manager.h"
#include "shop/upgrade_damage.h"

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
// Progress that cannot be saved stops play: the run pauses under the pause menu and the
// dialog shows the store's line over everything, Escape leaves it up, Try again asks the
// store to store what it kept, and once it has the dialog goes (the run waits for Resume).
TEST_F(BattleSceneTest, ProgressThatCannotBeSavedPausesTheRunAndSaysWhy) {
  battle_.playButton->Press();
  for (int frame = 0; frame < 30; ++frame) scene_.Step(Seconds{1.0 / 60.0});
  ASSERT_TRUE(battle_.navigation->RunInPlay());
  const std::string why = "cannot save progress to \"/saves/progress.db\": database or disk is full";
  prefs_.Fail(why);
  scene_.Step(Seconds{1.0 / 60.0});
  EXPECT_TRUE(battle_.saveProblem->ActiveInHierarchy());
  EXPECT_TRUE(battle_.pauseMenu->ActiveInHierarchy());
  EXPECT_EQ(scene_.TimeScale(), 0.0f);
  const Label* text = nullptr;
  for (const Label* label : scene_.FindAll<Label>())
    if (label->Text() == why) text = label;
  EXPECT_NE(text, nullptr) << "the store's line is not shown";
  battle_.navigation->Back();
  scene_.Step(Seconds{1.0 / 60.0});
  EXPECT_TRUE(battle_.saveProblem->ActiveInHierarchy()) << "Escape closed the dialog";
  EXPECT_TRUE(battle_.pauseMenu->ActiveInHierarchy()) << "Escape resumed the run under the dialog";

  const int flushes = prefs_.Flushes();
  for (Button* button : scene_.FindAll<Button>())
    if (button->gameObject().Name() == "RetryButton") button->Press();
  EXPECT_EQ(prefs_.Flushes(), flushes + 1);
  prefs_.Fail(std::nullopt);
  scene_.Step(Seconds{1.0 / 60.0});
  EXPECT_FALSE(battle_.saveProblem->ActiveInHierarchy());
  EXPECT_TRUE(battle_.pauseMenu->ActiveInHierarchy());
}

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

// Forwards to the real store and ends the process, as a kill would, when `key` is written
// after Arm(): a kill at that moment inside a purchase.
class DyingOnWrite : public PreferenceStore {
 public:
  DyingOnWrite(PreferenceStore& stored, std::string key) : stored_(stored), key_(std::move(key)) {}
  void Arm() { armed_ = true; }

  int ReadInt(std::string_view key, int defaultValue) override { return stored_.ReadInt(key, defaultValue); }
  void WriteInt(std::string_view key, int value) override {
    if (armed_ && key == key_) _exit(kDied);
    stored_.WriteInt(key, value);
  }
  void ClearAll() override { stored_.ClearAll(); }
  void BeginTransaction() override { stored_.BeginTransaction(); }
  void CommitTransaction() override { stored_.CommitTransaction(); }
  void Flush() override { stored_.Flush(); }
  void FlushSoon() override { stored_.FlushSoon(); }
  std::optional<std::string> Failure() override { return stored_.Failure(); }
  Values ReadAll() override { return stored_.ReadAll(); }
  bool ReplaceAll(const Values& values, std::string* why) override { return stored_.ReplaceAll(values, why); }

  static constexpr int kDied = 9;

 private:
  PreferenceStore& stored_;
  std::string key_;
  bool armed_ = false;
};

struct PurchaseCase {
  const char* name;
  std::string_view diesOn;  // written after the coins
  std::function<void(const BattleScene&)> buy;
};

void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.name; }

class PurchaseDurability : public testing::TestWithParam<PurchaseCase> {};

// A kill after a purchase took the coins and before it stored what it bought (where a
// purchase used to be two commits) leaves the save as it was before the purchase.
TEST_P(PurchaseDurability, AKillInsideAPurchaseLeavesTheSaveAsBefore) {
  constexpr int kCoins = 100000;
  TempFolder home;
  const std::filesystem::path file = home.Path() / "progress.db";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log::SetStderr(false);
    std::string error;
    auto store = SqlitePreferenceStore::Open(file, &error);
    if (!store) _exit(1);
    store->WriteInt(PreferenceKey::TutorialActive, 1);
    store->WriteInt(PreferenceKey::NewGame, 1);
    store->WriteInt(PreferenceKey::Money, kCoins);
    DyingOnWrite dying(*store, std::string(GetParam().diesOn));
    const Tuning tuning = TuningLoader::Load(kSmallTuning);
    TestScene scene;
    scene.UseService<PreferenceStore>(dying);
    const BattleScene battle = BattleSceneBuilder(scene, tuning).Build();
    scene.Step(Seconds{1.0 / 60.0});
    dying.Arm();
    GetParam().buy(battle);
    _exit(0);  // the purchase never wrote the key
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == DyingOnWrite::kDied) << "status " << status;
  std::string error;
  auto store = SqlitePreferenceStore::Open(file, &error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(store->ReadInt(PreferenceKey::Money, 0), kCoins) << "coins spent on nothing";
  EXPECT_EQ(store->ReadInt(GetParam().diesOn, 0), 0);
}

void BuyShopEntry(const BattleScene& battle, int entry) {
  battle.shop->Select(entry);
  battle.shop->Buy();
}

INSTANTIATE_TEST_SUITE_P(Cases, PurchaseDurability,
                         testing::Values(PurchaseCase{"TrackLevel", PreferenceKey::IndexUpgradeDamage,
                                                      [](const BattleScene& battle) { BuyShopEntry(battle, 8); }},
                                         PurchaseCase{"VideoOffer", PreferenceKey::ActiveButtonADSDamage,
                                                      [](const BattleScene& battle) { BuyShopEntry(battle, 8); }},
                                         PurchaseCase{"Unlock", PreferenceKey::BuyFireArrow,
                                                      [](const BattleScene& battle) { BuyShopEntry(battle, 4); }},
                                         // The quick item's key is tuning data (quick_items.json).
                                         PurchaseCase{"QuickItem", "QuickUpgradeDamage",
                                                      [](const BattleScene& battle) { battle.quickDamage->Buy(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second copy of the game on a save another has open stops at once with exit status 2
// and a line saying why; the first plays on and keeps its coins.
TEST(HeadlessRunsTest, ASecondCopyOnTheSameSaveIsRefused) {
  TempFolder home;
  const std::filesystem::path save = home.Path() / "progress.db";
  std::string error;
  auto first = SqlitePreferenceStore::Open(save, &error);  // the first copy's store, as it plays
  ASSERT_NE(first, nullptr) << error;
  first->WriteInt(PreferenceKey::Money, 1234);
  const RunResult second = RunGame("--headless --autoplay --runs 1 --save " + save.string(), home.Path());
  EXPECT_EQ(second.exitCode, 2) << second.output;
  EXPECT_NE(second.output.find("another copy of the game is using the save \"" + save.string() + "\""),
            std::string::npos)
      << second.output;
  EXPECT_EQ(second.output.find("run 1:"), std::string::npos) << second.output;
  EXPECT_EQ(first->ReadInt(PreferenceKey::Money, 0), 1234);
}

// The save on a file system that fills up during play: the runs stop with exit status 1
// and the file named, no run is reported that was not stored, and what the store holds
// once there is room again is at least what the last reported run ended with.
TEST(HeadlessRunsTest, AFullDiskStopsTheRunsAndSaysSo) {
  TempFolder home;
  const std::filesystem::path mount = home.Path() / "small";
  test::SmallFilesystem disk(mount, 1024 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "no small file system for the test: " << disk.Why();
  const std::filesystem::path save = mount / "progress.db";
  const std::string arguments = "--headless --autoplay --seed 4 --save " + save.string();
  ASSERT_EQ(RunGame(arguments + " --runs 1", home.Path()).exitCode, 0);
  disk.Fill(160 * 1024);
  const std::filesystem::path report = home.Path() / "report.json";
  const RunResult full = RunGame(arguments + " --runs 40 --report " + report.string(), home.Path());
  EXPECT_EQ(full.exitCode, 1) << full.output;
  EXPECT_NE(full.output.find("cannot save progress to \"" + save.string() + "\""), std::string::npos) << full.output;
  EXPECT_NE(full.output.find("full"), std::string::npos) << full.output;
  EXPECT_EQ(full.output.find("run 40:"), std::string::npos) << "every run reported as played:\n" << full.output;

  disk.Free();
  std::string error;
  auto store = SqlitePreferenceStore::Open(save, &error);
  ASSERT_NE(store, nullptr) << error;
  const std::size_t last = full.output.rfind("balance ");
  if (last != std::string::npos) {
    const int reported = std::stoi(full.output.substr(last + 8));
    EXPECT_GE(store->ReadInt(PreferenceKey::Money, 0), reported) << full.output;
  }
  // The report holds the runs printed, all of them stored, and nothing of the one broken off.
  std::ifstream written(report);
  const nlohmann::json runs = nlohmann::json::parse(written, nullptr, false);
  ASSERT_FALSE(runs.is_discarded()) << "no report";
  std::size_t printed = 0;
  std::istringstream lines(full.output);
  for (std::string line; std::getline(lines, line);) printed += line.rfind("run ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(runs["runs"].size(), printed) << full.output;
}

}  // namespace
}  // namespace ck
