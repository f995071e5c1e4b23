#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest,
                         ::testing::Values(CliCase{"--help", 0, "--headless"},
                                           CliCase{"--headless", 0, "run 1: wave 0"},  // one run, then exit
                                           CliCase{"--headless --frames 600", 0, ""},
                                           CliCase{"--headless --frames 10 --dt 0.05 --seed 7", 0, ""},
                                           CliCase{"--bogus", 2, "unknown option '--bogus'"},
                                           CliCase{"--headless --frames ten", 2, "--frames"},
                                           CliCase{"--headless --dt 0", 2, "--dt"},
                                           CliCase{"--headless --frames", 2, "--frames needs a value"},
                                           CliCase{"--headless --seed -3", 2, "--seed"},  // not wrapped around
                                           CliCase{"--headless --frames 5 --frames 10", 0, ""},  // the last one holds
                                           CliCase{"--headless stray", 2, "unknown option 'stray'"},
                                           CliCase{"", 2, "--headless"}));  // no display: says how to run headless

}  // namespace
