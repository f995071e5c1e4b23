/*
 * Checks the built-in player at two levels: its aiming arithmetic as plain function calls, and
 * whole games run as a separate process. The arithmetic tests compare angles and hit chances with
 * values worked out by hand. The game tests launch the program with command-line options and a
 * temporary home folder, then judge it by its exit code, its output and the report it writes.
 */
#include "autoplay/autoplayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/temp_folder.h"
#include "run_game.h"

namespace ck {
namespace {

// A file that cannot be opened gives an empty string, so a missing report shows up at the JSON
// parse, not here.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AutoplayerAim, AnglesPointTheCrossbowAtWhereTheTargetWillBe) {
  struct Case {
    glm::vec3 target, velocity;
    float drop;
    glm::vec2 angles;  // yaw, pitch
    const char* why;
  };
  // The arrow flies at 10 * sqrt(2), about 14.14. In the last case the target is at (-10, 0, 10)
  // after 1 s, which is 14.14 away, so the arrow meets it there and the yaw is 45.
  const Case cases[] = {
      {{-10, 0, 0}, {0, 0, 0}, 0, {0, 0}, "straight along -x: the reset aim"},
      {{0, 0, 10}, {0, 0, 0}, 0, {90, 0}, "toward +z turns the yaw up"},
      {{-10, -10, 0}, {0, 0, 0}, 0, {0, 45}, "below: positive pitch aims down"},
      {{-10, 0, 0}, {0, 0, 10}, 0, {45, 0}, "leads a target crossing at the arrow's speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const glm::vec2 angles = Autoplayer::AimAngles({0, 0, 0}, 10.0f * std::sqrt(2.0f), c.drop, c.target, c.velocity);
    EXPECT_NEAR(angles.x, c.angles.x, 0.5f);
    EXPECT_NEAR(angles.y, c.angles.y, 0.5f);
  }
  // A pulling drop is met by aiming above the target.
  EXPECT_LT(Autoplayer::AimAngles({0, 0, 0}, 50.0f, -3.0f, {-40, 0, 0}, {}).y, 0.0f);
}

TEST(AutoplayerAim, HitChanceIsTheShareOfTheErrorSquareOnTheTarget) {
  struct Case {
    glm::vec2 aim, centre, halfSize;
    float error, chance;
    const char* why;
  };
  // The error is half the side of the square. With error 4 the square is 8 by 8 and the target 2
  // by 4, so 8 / 64 = 0.125. With the target's centre at 2 and error 2, x overlaps from 1 to 2, a
  // quarter of the width, and y overlaps by half, again 0.125. An error of 0 leaves no area to
  // share, so the answer is just inside or outside.
  const Case cases[] = {
      {{0, 0}, {0, 0}, {1, 1}, 0, 1, "no error: a hit when aimed inside"},
      {{0, 0}, {3, 0}, {1, 1}, 0, 0, "no error: a miss when aimed beside"},
      {{0, 0}, {0, 0}, {1, 1}, 0.5f, 1, "an error smaller than the target always hits"},
      {{0, 0}, {0, 0}, {1, 2}, 4, 0.25f * 0.5f, "a wide error: the target's share of the square"},
      {{0, 0}, {2, 0}, {1, 1}, 2, 0.25f * 0.5f, "off centre: only the part of the target the error reaches"},
      {{0, 0}, {10, 0}, {1, 1}, 5, 0, "out of the error's reach"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(Autoplayer::HitChance(c.aim, c.centre, c.halfSize, c.error), c.chance, 1e-5f);
  }
}

// The built-in player on the shipped tuning: its arrows kill and it wins wave 0; the
// same seed and options give the same report, byte for byte.
TEST(AutoplayerGame, WinsWaveZeroWithArrowsAndASeedReplaysTheReport) {
  TempFolder home;
  const std::filesystem::path first = home.Path() / "first.json";
  const std::filesystem::path second = home.Path() / "second.json";
  const std::string options = "--headless --autoplay --runs 2 --seed 7 --aim-error 2 --report ";
  const test::RunResult run = test::RunGame(options + first.string(), home.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The second launch uses the same home folder, so equal reports also show that the first left
  // nothing there that changes the play.
  ASSERT_EQ(test::RunGame(options + second.string(), home.Path()).exitCode, 0);

  const std::string text = ReadFile(first);
  EXPECT_EQ(text, ReadFile(second));
  const nlohmann::json report = nlohmann::json::parse(text);
  ASSERT_EQ(report["runs"].size(), 2u);
  const nlohmann::json& wave0 = report["runs"][0];
  EXPECT_EQ(wave0["wave"], 0);
  EXPECT_EQ(wave0["outcome"], "win");
  EXPECT_GT(wave0["kills_by"]["arrow"].get<int>(), 0);
  EXPECT_EQ(wave0["killed"], wave0["spawned"]);
  EXPECT_GE(wave0["arrows_fired"].get<int>(), wave0["killed"].get<int>());
  EXPECT_GT(wave0["hits"]["head"].get<int>() + wave0["hits"]["body"].get<int>(), 0);
  // Only the presence of these keys is checked, since their values move with the tuning.
  for (const char* key : {"game_seconds", "arrived", "base_hp", "coins_earned", "balance", "flinches"}) {
    EXPECT_TRUE(wave0.contains(key)) << key;
  }
  EXPECT_EQ(report["runs"][1]["wave"], 1);
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "data" / "crossbow-keep" / "progress.db"))
      << "the built-in player keeps off the player's own save";
}

// The folder "missing" is never created, so the report's path cannot be opened. The failure has to
// reach the caller both as exit code 2 and as a message.
TEST(AutoplayerGame, AReportThatCannotBeWrittenSaysSo) {
  TempFolder home;
  const test::RunResult run = test::RunGame(
      "--headless --autoplay --seed 1 --report " + (home.Path() / "missing" / "r.json").string(), home.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("cannot write the report"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace ck
