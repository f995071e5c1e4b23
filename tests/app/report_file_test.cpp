// Where --report may write, and what a headless run ended by a signal leaves: the game
// binary, run as a player would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/sqlite_preference_store.h"
#include "platform/temp_folder.h"
#include "run_game.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

namespace fs = std::filesystem;

const std::string kSmallTuning = CK_TEST_DATA_DIR "/tuning_small";

std::string WithHome(std::string text, const fs::path& home) {
  for (std::size_t at; (at = text.find("@home@")) != std::string::npos;) text.replace(at, 6, home.string());
  return text;
}

bool AnyPartialFile(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".partial") return true;
  }
  return false;
}

// Each path is refused in one line before anything plays, and what is there stays as it
// was. @home@ holds the save, a named pipe, a link to a device, a hard link to the save
// and a folder.
struct RefusedCase {
  const char* report;
  const char* errorHas;
};

TEST(ReportPathTest, AnythingButANewOrRegularFileOfItsOwnIsRefusedAndLeftAlone) {
  TempFolder home;
  const fs::path save = home.Path() / "save.db";
  const std::string game = "--headless --tuning " + kSmallTuning + " --save " + save.string() + " --report ";
  ASSERT_EQ(test::RunGame("--headless --frames 1 --save " + save.string(), home.Path()).exitCode, 0);
  ASSERT_EQ(mkfifo((home.Path() / "pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", home.Path() / "null-link");
  fs::create_hard_link(save, home.Path() / "save-again.db");
  fs::create_directories(home.Path() / "folder");
  fs::create_directories(home.Path() / "config" / "crossbow-keep");

  const RefusedCase cases[] = {
      {"/dev/null", "it is a character device"},
      {"@home@/pipe", "it is a named pipe"},
      {"@home@/null-link", "it leads to /dev/null: it is a character device"},
      {"@home@/save.db", "it is the save"},
      {"@home@/save-again.db", "it is the save"},  // another name, the same file
      {"@home@/save.db-wal", "it is the save's write-ahead log"},
      {"@home@/save.db.lock", "it is the save's lock"},  // replaced, it would let a second copy in
      {"@home@/folder", "it is a folder"},
      {"@home@/no-folder/report.json", "its folder @home@/no-folder does not exist"},
      {"@home@/data/crossbow-keep/crossbow-keep.log", "it is the log"},
      {"@home@/outbox.jsonl", "it is the analytics outbox"},
      {"@home@/config/crossbow-keep/settings.ini", "it is the settings"},
  };
  for (const RefusedCase& c : cases) {
    const std::string report = WithHome(c.report, home.Path());
    SCOPED_TRACE(report);
    const test::RunResult result = test::RunGameErrors(game + report, home.Path());
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_EQ(result.output,
              "crossbow-keep: cannot write the report " + report + ": " + WithHome(c.errorHas, home.Path()) + "\n");
  }
  struct stat status {};
  ASSERT_EQ(::stat("/dev/null", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(fs::symlink_status(home.Path() / "pipe").type(), fs::file_type::fifo);
  EXPECT_EQ(fs::symlink_status(home.Path() / "null-link").type(), fs::file_type::symlink);
  EXPECT_TRUE(fs::is_empty(home.Path() / "folder"));
  EXPECT_FALSE(AnyPartialFile(home.Path()));
  const test::RunResult again = test::RunGame("--headless --frames 1 --save " + save.string(), home.Path());
  EXPECT_EQ(again.output.find("damaged"), std::string::npos) << again.output;
}

// "-" is standard output, which then holds the document alone; a link to a regular file
// is written through, and stays a link.
TEST(ReportPathTest, StandardOutputAndALinkToAFileGetTheReport) {
  TempFolder home;
  const std::string game = "--headless --autoplay --runs 2 --seed 1 --tuning " + kSmallTuning + " --report ";
  const test::RunResult out = test::RunGame(game + "-", home.Path(), false);
  ASSERT_EQ(out.exitCode, 0) << out.output;
  EXPECT_EQ(nlohmann::json::parse(out.output)["runs"].size(), 2u) << out.output;

  const fs::path target = home.Path() / "target.json";
  std::ofstream(target) << "an older report";
  fs::create_symlink(target, home.Path() / "link.json");
  ASSERT_EQ(test::RunGame(game + (home.Path() / "link.json").string(), home.Path()).exitCode, 0);
  EXPECT_EQ(fs::symlink_status(home.Path() / "link.json").type(), fs::file_type::symlink);
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(target))["runs"], nlohmann::json::parse(out.output)["runs"]);
}

// SIGINT and SIGTERM end a long headless run at once: every run it printed is in the
// report, the run in play is not, and the save holds every coin reported.
TEST(HeadlessStopTest, ASignalEndsTheRunsWithTheReportOfThoseFinished) {
  const struct {
    int signal;
    int exitStatus;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    TempFolder home;
    const fs::path report = home.Path() / "report.json";
    const fs::path save = home.Path() / "save.db";
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t game = ::fork();
    if (game == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      std::freopen("/dev/null", "w", stderr);
      ::setenv("XDG_DATA_HOME", (home.Path() / "data").c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
      std::vector<std::string> arguments = {CK_GAME_EXE,   "--headless", "--autoplay",   "--runs",     "100000",
                                            "--seed",      "2",          "--tuning",     kSmallTuning, "--save",
                                            save.string(), "--report",   report.string()};
      std::vector<char*> argv;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    FILE* lines = ::fdopen(out[0], "r");
    char line[1024];
    int printed = 0;
    while (std::fgets(line, sizeof line, lines)) {
      if (std::string(line).rfind("run ", 0) == 0 && ++printed == 3) ::kill(game, c.signal);
    }
    std::fclose(lines);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), c.exitStatus);
    const nlohmann::json runs = nlohmann::json::parse(std::ifstream(report))["runs"];
    EXPECT_EQ(runs.size(), static_cast<std::size_t>(printed));
    EXPECT_GE(printed, 3);
    EXPECT_FALSE(fs::exists(report.string() + ".partial"));
    std::string error;
    const auto store = SqlitePreferenceStore::Open(save, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_GE(store->ReadInt(PreferenceKey::Money, 0), runs.back()["balance"].get<int>());
  }
}

}  // namespace
}  // namespace ck
