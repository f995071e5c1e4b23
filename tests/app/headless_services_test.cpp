// A fresh save played headless: the hints, then wave 0, and what the analytics outbox
// holds afterwards, with the simulated ads always ready and never ready.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/temp_folder.h"
#include "run_game.h"

namespace ck {
namespace {

namespace fs = std::filesystem;
using test::RunGame;
using test::RunResult;

const fs::path kSmallTuning = CK_TEST_DATA_DIR "/tuning_small";

// The outbox's events of the event and progression services, in order.
std::vector<std::string> OutboxEvents(const fs::path& outbox) {
  std::vector<std::string> events;
  std::ifstream input(outbox);
  for (std::string line; std::getline(input, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    const std::string service = entry.at("service");
    if (service == "events") events.push_back(entry.at("event"));
    if (service == "progression" && entry.at("event") != "initialize")
      events.push_back("progression " + entry.at("event").get<std::string>());
  }
  return events;
}

struct AdsCase {
  const char* ads;
  std::vector<std::string> events;
};

TEST(HeadlessServicesTest, AFreshSaveWalksTheHintsThenPlaysAndTheOutboxHoldsTheEventsInOrder) {
  const AdsCase cases[] = {
      {"always",
       {"progression Start", "LevlStart", "Levl_Start_Num_0", "End_levl_0_Win", "LevlEnd", "success",
        "get_triple_reward", "LevlStart", "Levl_Start_Num_1", "End_levl_1_Win", "LevlEnd", "Interstitial", "success",
        "get_triple_reward", "progression End"}},
      {"never",
       {"progression Start", "LevlStart", "Levl_Start_Num_0", "End_levl_0_Win", "LevlEnd", "not_available etc",
        "LevlStart", "Levl_Start_Num_1", "End_levl_1_Win", "LevlEnd", "Interstitial", "not_available etc",
        "progression End"}},
  };
  for (const AdsCase& c : cases) {
    TempFolder home;
    fs::create_directories(home.Path() / "config" / "crossbow-keep");
    std::ofstream(home.Path() / "config" / "crossbow-keep" / "settings.ini") << "ad_app_key = 0a1b2c3d4\n";
    const fs::path save = home.Path() / "save" / "progress.db";
    fs::create_directories(save.parent_path());
    const RunResult result = RunGame("--headless --runs 2 --seed 1 --ads " + std::string(c.ads) + " --tuning " +
                                         kSmallTuning.string() + " --save " + save.string(),
                                     home.Path(), false);
    ASSERT_EQ(result.exitCode, 0) << c.ads;
    // Nothing defends the keep: the tutorial's sturdy base outlasts wave 0, which ends as
    // its last walker arrives, and wave 1's two walkers pass too; nothing is earned to triple.
    EXPECT_THAT(result.output,
                testing::MatchesRegex("run 1: wave 0, spawned 6, killed 0, arrived 6, base 6/100, outcome win, "
                                      "coins earned 0, balance 500[^\n]*\n"
                                      "run 2: wave 1, spawned 2, killed 0, arrived 2, base 2/5, outcome win, "
                                      "coins earned 0, balance 500[^\n]*\n"))
        << c.ads;
    EXPECT_EQ(OutboxEvents(save.parent_path() / "outbox.jsonl"), c.events) << c.ads;
  }
}

}  // namespace
}  // namespace ck
