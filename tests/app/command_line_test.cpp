#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
  int exitCode;
  std::string output;  // stdout and stderr
};

// Runs the game binary with a private data folder and no display.
RunResult RunGame(const std::string& arguments) {
  static const std::filesystem::path home = std::filesystem::temp_directory_path() / ("ck-cli-" + std::to_string(getpid()));
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + (home / "data").string() +
                              " XDG_CONFIG_HOME=" + (home / "config").string() + " " + CK_GAME_EXE + " " + arguments +
                              " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct CliCase {
  const char* arguments;
  int exitCode;
  const char* outputHas;
};

class CommandLineTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(CommandLineTest, ExitCodeAndMessage) {
  const RunResult result = RunGame(GetParam().arguments);
  EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.output;
  EXPECT_NE(result.output.find(GetParam().outputHas), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(CliCase{"--help", 0, "--headless"},
                      CliCase{"--headless --frames 600", 0, ""},
                      CliCase{"--headless --frames 10 --dt 0.05 --seed 7", 0, ""},
                      CliCase{"--bogus", 2, "unknown option '--bogus'"},
                      CliCase{"--headless --frames ten", 2, "--frames"},
                      CliCase{"--headless --dt 0", 2, "--dt"},
                      CliCase{"--headless --frames", 2, "--frames needs a value"},
                      CliCase{"", 2, "--headless"}));  // no display: says how to run headless

}  // namespace
