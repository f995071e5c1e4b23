#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/temp_folder.h"
#include "run_game.h"

namespace {

struct CliCase {
  const char* arguments;
  int exitCode;
  const char* outputHas;
};

class CommandLineTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(CommandLineTest, ExitCodeAndMessage) {
  ck::TempFolder home;
  const ck::test::RunResult result = ck::test::RunGame(GetParam().arguments, home.Path());
  EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.output;
  EXPECT_NE(result.output.find(GetParam().outputHas), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        CliCase{"--help", 0, "--headless"}, CliCase{"--headless", 0, "run 1: wave 0"},  // one run, then exit
        CliCase{"--headless --frames 600", 0, ""}, CliCase{"--headless --frames 10 --dt 0.05 --seed 7", 0, ""},
        CliCase{"--bogus", 2, "unknown option '--bogus'"}, CliCase{"--headless --frames ten", 2, "--frames"},
        CliCase{"--headless --dt 0", 2, "--dt"}, CliCase{"--headless --frames", 2, "--frames needs a value"},
        CliCase{"--headless --seed -3", 2, "--seed"},         // not wrapped around
        CliCase{"--headless --frames 5 --frames 10", 0, ""},  // the last one holds
        CliCase{"--headless stray", 2, "unknown option 'stray'"},
        CliCase{"--headless --frames 10 --ads delay:2.5", 0, ""},
        CliCase{"--headless --ads sometimes", 2, "--ads needs always, never"},
        CliCase{"--headless --ads delay:-1", 2, "--ads"},
        CliCase{"--window 300x900", 2, "--window needs WIDTHxHEIGHT of at least"},
        CliCase{"--window 800by600", 2, "--window"},
        CliCase{"--screenshot a.png --screenshot b.png --screenshot-at 1", 2, "come in pairs: 2 paths, 1 times"},
        CliCase{"--screenshot-at -1 --screenshot a.png", 2, "--screenshot-at"}, CliCase{"--quit-at 0", 2, "--quit-at"},
        CliCase{"--headless --frames 10 --cards FireArrows,Mine", 0, ""},
        CliCase{"--headless --cards FireArrows,Ice", 2, "--cards needs card kinds separated by commas, not 'Ice'"},
        CliCase{"--headless --quit-at 3", 2, "need the window, not --headless"},
        CliCase{"--window 540x1170 --autoplay --report r.json", 2, "--report needs --headless"},
        CliCase{"--headless --autoplay --shop cheapest --frames 30", 0, ""},
        CliCase{"--headless --shop all", 2, "--shop"}, CliCase{"--headless --wave -1", 2, "--wave"},
        CliCase{"--headless --wave 2147483648", 2, "--wave needs a whole number from 0 to 1000000, not '2147483648'"},
        CliCase{"--headless --runs 99999999999", 2, "--runs needs a whole number from 1 to 1000000000"},
        CliCase{"", 2, "--headless"}));  // no display: says how to run headless

// A start that stops says why in one line on stderr, and that line comes first: a newline
// in an argument or a path is escaped, and nothing informational is written before it.
struct StopCase {
  const char* arguments;  // @home@ is the test's own folder, which holds a named pipe "pipe"
  const char* errorHas;
};

class StoppingErrorTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppingErrorTest, IsTheOnlyLineOnStderr) {
  ck::TempFolder home;
  ASSERT_EQ(mkfifo((home.Path() / "pipe").c_str(), 0600), 0);
  std::string arguments = GetParam().arguments;
  for (std::size_t at; (at = arguments.find("@home@")) != std::string::npos;) arguments.replace(at, 6, home.Path());
  const ck::test::RunResult result = ck::test::RunGameErrors(arguments, home.Path());
  EXPECT_EQ(result.exitCode, 2) << result.output;
  EXPECT_EQ(result.output.rfind("crossbow-keep: ", 0), 0u) << result.output;
  EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
  EXPECT_NE(result.output.find(GetParam().errorHas), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoppingErrorTest,
    ::testing::Values(StopCase{"--headless --frames 'ten\neleven'", "not 'ten\\neleven'"},
                      StopCase{"--headless '--bogus\nline'", "unknown option '--bogus\\nline'"},
                      StopCase{"--headless --tuning '@home@/no\nwhere'", "/no\\nwhere/enemies.json: cannot be read"},
                      StopCase{"--headless --save @home@/pipe", "it is a named pipe, not a regular file"},
                      StopCase{"--headless --save @home@", "it is a folder, not a regular file"}));

// Pipes where the log and the analytics outbox go are not waited on: the run plays, with
// a warning for each.
// A chosen wave plays on a save of its own; the normal save still starts at wave 0, and
// --save takes the wave for good: that save goes on from wave 7, at 8 once 7 was won.
TEST(WaveOptionTest, StartsThereWithoutTouchingTheNormalSave) {
  ck::TempFolder home;
  const std::string save = (home.Path() / "chosen.db").string();
  const auto expectRun = [&](const std::string& arguments, const std::string& outputHas) {
    const ck::test::RunResult result = ck::test::RunGame(arguments, home.Path());
    EXPECT_EQ(result.exitCode, 0) << arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(outputHas), std::string::npos) << arguments << "\n" << result.output;
    return result.output;
  };
  expectRun("--headless --wave 3", "run 1: wave 3");
  expectRun("--headless", "run 1: wave 0");
  const std::string chosen = expectRun("--headless --wave 7 --save " + save, "run 1: wave 7");
  const bool won = chosen.find("outcome win") != std::string::npos;
  expectRun("--headless --save " + save, won ? "run 1: wave 8" : "run 1: wave 7");
}

// A save of its own at a later wave is past the tutorial, as a player's save there is;
// wave 0 still opens with the hints.
TEST(WaveOptionTest, AFreshSaveAtALaterWaveIsPastTheTutorial) {
  const struct {
    int wave;
    bool tutorial;
  } cases[] = {{0, true}, {3, false}};
  for (const auto& c : cases) {
    ck::TempFolder home;
    const std::filesystem::path report = home.Path() / "report.json";
    const ck::test::RunResult result = ck::test::RunGame(
        "--headless --autoplay --seed 1 --wave " + std::to_string(c.wave) + " --report " + report.string(),
        home.Path());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(report);
    const nlohmann::json runs = nlohmann::json::parse(in)["runs"];
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]["wave"], c.wave);
    EXPECT_EQ(runs[0]["tutorial"], c.tutorial) << "wave " << c.wave;
  }
}

TEST(DataFolderTest, PipesInPlaceOfTheLogAndOutboxAreNotWaitedOn) {
  ck::TempFolder home;
  const std::filesystem::path folder = home.Path() / "data" / "crossbow-keep";
  std::filesystem::create_directories(folder);
  ASSERT_EQ(mkfifo((folder / "crossbow-keep.log").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((folder / "outbox.jsonl").c_str(), 0600), 0);
  const ck::test::RunResult result = ck::test::RunGame("--headless", home.Path());
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("run 1:"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("cannot open the log file"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("cannot write the outbox"), std::string::npos) << result.output;
}

}  // namespace
