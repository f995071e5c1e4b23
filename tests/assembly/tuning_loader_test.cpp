/*
 * Checks TuningLoader::Load from both sides: the shipped folder must load with plausible contents,
 * and a damaged folder must end in a TuningError whose one-line text names the file and what was
 * expected. The failing tests start from a new copy of the tuning_small fixture, spoil one file in
 * it and load the whole folder. One table replaces a file outright, the other edits a single value
 * in place, so its rows depend on the fixture's keys and array indexes. The last test replays
 * stored inputs and also builds and steps a battle from those that load.
 */
#include "assembly/tuning_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_error.h"
#include "platform/base/log.h"
#include "platform/temp_folder.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

// Read in place and not copied, since the test that uses it only loads from it.
const std::filesystem::path kShipped = std::filesystem::path(CK_ASSET_DIR) / "tuning";

// The sizes are lower bounds, so adding enemies or waves keeps this passing, while a wave smaller
// than the one before it fails.
TEST(TuningLoaderTest, ShippedTuningLoadsAndIsRich) {
  const Tuning tuning = TuningLoader::Load(kShipped);
  EXPECT_GE(tuning.enemies.size(), 4u);
  EXPECT_GE(tuning.waves.size(), 20u);
  // Waves grow: each holds at least as many enemies as the one before.
  int previous = 0;
  for (const WaveTuning& wave : tuning.waves) {
    int count = 0;
    // The enemies of a wave are summed over its groups: groups of 3 and 4 make 7, and the next
    // wave then needs 7 or more.
    for (const GroupTuning& group : wave.groups)
      for (const GroupEntryTuning& entry : group.bots) count += entry.count;
    EXPECT_GE(count, previous);
    previous = count;
  }
  EXPECT_FALSE(tuning.battlefield.road1.empty());
  EXPECT_FALSE(tuning.battlefield.road2.empty());
  // The call at(0) throws on an empty list of levels, so missing levels fail the test instead of
  // reading past the end.
  EXPECT_GE(tuning.quickItems.health.levels.at(0).value, 1.0f);
}

// Each row breaks one thing in a copy of the small fixture and names the expected message.
struct BrokenCase {
  // Both the name of the file to overwrite inside the folder and a text the error message must
  // contain.
  const char* file;
  // Becomes the whole file, so a row must spell out everything the loader reads before it reaches
  // the fault.
  const char* content;
  // Matched as a substring, so a row may stop in the middle of the loader's sentence.
  const char* message;
};

class BrokenTuningTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTuningTest, StopsWithFilePathAndExpectation) {
  TempFolder folder;
  // The macro has to be a string literal, because it is joined to the path by adjacency. Copying a
  // directory onto an existing one puts its contents there, so the tuning files land directly in
  // the temporary folder.
  std::filesystem::copy(CK_TEST_DATA_DIR "/tuning_small", folder.Path(), std::filesystem::copy_options::recursive);
  // The stream is a temporary: it truncates the file, writes, and is closed at the end of the
  // statement, so the content is on disk before Load reads it.
  std::ofstream(folder.Path() / GetParam().file) << GetParam().content;
  try {
    TuningLoader::Load(folder.Path());
    // Reached only when nothing was thrown. An exception of another type passes the catch below
    // and fails the test as well.
    FAIL() << "loaded broken tuning";
  } catch (const TuningError& e) {
    const std::string message = e.what();
    // File and message are looked for separately, so the wording between them is free to change.
    EXPECT_NE(message.find(GetParam().file), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
  }
}

// The places in the messages are JSON pointers with indexes from 0: in the colour [0.2, 1.5, 0]
// the 1.5 is refused as /enemies/0/color/1. Test names come from the row's index, case0, case1 and
// so on, which keeps them unique and valid for GoogleTest, but inserting a row renames all rows
// after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTuningTest,
    ::testing::Values(
        BrokenCase{"waves.json", "{\"waves\": [", "not valid JSON"},
        BrokenCase{"waves.json", "{\"waves\": []}", "/waves: expected a non-empty list, found an empty list"},
        BrokenCase{"waves.json", "{}", "/waves: missing"},
        BrokenCase{"waves.json", R"({"waves": [{"groups": [{"time": "ten", "bots": []}]}]})",
                   "/waves/0/groups/0/time: expected a number, found a string"},
        BrokenCase{"waves.json", R"({"waves": [{"groups": [{"time": 1, "bots": [{"enemy": "ghost", "count": 1}]}]}]})",
                   "/waves/0/groups/0/bots/0/enemy: expected the name of an enemy in enemies.json, found \"ghost\""},
        BrokenCase{"waves.json",
                   R"({"waves": [{"groups": [{"time": 1, "bots": [{"enemy": "walker", "count": -1}]}]}]})",
                   "/waves/0/groups/0/bots/0/count: expected a whole number from 0 to 1000"},
        BrokenCase{"enemies.json", R"({"enemies": [{"name": "walker"}]})", "/enemies/0/health: missing"},
        BrokenCase{"enemies.json",
                   R"({"enemies": [{"name": "walker", "color": [0.2, 1.5, 0], "health": 1, "speed": 1, "reward": 1,
                       "experience": 1, "arrowModels": 0, "height": 1.8}]})",
                   "/enemies/0/color/1: expected a colour component within [0, 1]"},
        BrokenCase{"battlefield.json", R"({"roads": {"road1": [[0, 0]], "road2": []}})",
                   "/roads/road1/0: expected a list of three numbers"},
        BrokenCase{"quick_items.json", R"({"damage": 3})", "/damage: expected an object with \"key\""},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud", "widgets": {"Bar": {"anchor": "middle"}}}]})",
                   "/screens/0/widgets/Bar/anchor: expected an anchor name"},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud", "widgets": {"Bar": {"positon": [1, 2]}}}]})",
                   "/screens/0/widgets/Bar/positon: expected one of the keys of a layout entry, not \"positon\""},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud", "widgets": {"Bar": {"size": [-1, 2]}}}]})",
                   "/screens/0/widgets/Bar/size/0: expected a number from 0 to 10000 (a width or height"},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud", "minimumSize": [960, -800]}]})",
                   "/screens/0/minimumSize/1: expected a number from 0 to 10000 (a width or height"},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud"}, {"name": "Hud"}]})",
                   "/screens/1/name: expected a name not used by another screen"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Reading a named pipe would wait for a writer for ever.
TEST(TuningLoaderTest, ANamedPipeIsRefusedNotWaitedOn) {
  TempFolder folder;
  std::filesystem::copy(CK_TEST_DATA_DIR "/tuning_small", folder.Path(), std::filesystem::copy_options::recursive);
  // The regular file has to go first, since mkfifo fails when the path already exists.
  std::filesystem::remove(folder.Path() / "waves.json");
  // An ASSERT, because without the pipe Load would meet a missing file and the check of the
  // message would say nothing about pipes.
  ASSERT_EQ(mkfifo((folder.Path() / "waves.json").c_str(), 0600), 0);
  try {
    TuningLoader::Load(folder.Path());
    FAIL() << "loaded a pipe";
  } catch (const TuningError& e) {
    EXPECT_NE(std::string(e.what()).find("waves.json: cannot be read: not a regular file"), std::string::npos)
        << e.what();
  }
}

// Each row puts one value (JSON text, so numbers beyond a double can be written too) at
// one place of the small fixture and names the words the one-line message must hold.
struct BadValueCase {
  const char* file;
  // A JSON pointer into the fixture's file. A last key that the object lacks is added, so a row
  // can also set an optional entry.
  const char* pointer;
  // Pasted in as raw JSON, so a string value carries its own quotes, as in "\"cannon\"". It is a
  // std::string because some rows build their text at run time.
  std::string value;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadValueCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadValueCase& c, std::ostream* out) { *out << c.file << " " << c.pointer << " = " << c.value; }

// Builds the text of a JSON list holding the item the given number of times, for rows that exceed
// a length limit: Repeated("1", 3) gives [1,1,1], and 0 times gives [].
std::string Repeated(const std::string& item, int times) {
  std::string list = "[";
  // The comma goes before each item but the first, since JSON allows none after the last.
  for (int i = 0; i < times; ++i) list += (i ? "," : "") + item;
  return list + "]";
}

class BadTuningValueTest : public ::testing::TestWithParam<BadValueCase> {};

// Parses the fixture's file, puts a marker at the pointer, writes the document back as text and
// swaps the marker for the row's raw value.
TEST_P(BadTuningValueTest, IsRefusedWithWhatAndWhy) {
  const BadValueCase& bad = GetParam();
  TempFolder folder;
  std::filesystem::copy(CK_TEST_DATA_DIR "/tuning_small", folder.Path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path file = folder.Path() / bad.file;
  // The input stream is a temporary and is closed by the end of this statement, before the same
  // file is opened for writing below.
  nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
  json[nlohmann::json::json_pointer(bad.pointer)] = "@value@";
  // The layout decides the line and column some rows expect. Keys come out sorted, each member on
  // its own line, indented one space per level. The value at /waves/0/groups/0/time follows five
  // spaces, the seven characters of "time": and one space, hence column 14.
  std::string text = json.dump(1);
  // The 9 is the length of the marker with its two quotes, so the value lands bare: "time":
  // "@value@" becomes "time": 8e308. Only the first match is replaced, so the fixture must not
  // contain the marker itself.
  text.replace(text.find("\"@value@\""), 9, bad.value);
  std::ofstream(file) << text;
  try {
    TuningLoader::Load(folder.Path());
    FAIL() << "loaded " << bad.pointer << " = " << bad.value;
  } catch (const TuningError& e) {
    const std::string message = e.what();
    // The colon is part of the search, so the file name must directly introduce the rest of the
    // message.
    EXPECT_NE(message.find(std::string(bad.file) + ": "), std::string::npos) << message;
    EXPECT_NE(message.find(bad.message), std::string::npos) << message;
    // Matters most for the enemy named "gh\nost": parsing turns the escape into a real line break,
    // which the message has to escape again.
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
  }
}

// Many values sit just past a limit or fit their type and fail on range alone: 101 points against
// 100, 65 screens against 64, 2147483647 as a count, 3.4e38 as a float. Others pass their own
// range and fail a check across values. A count of 0 is allowed, but wave 1 then has no enemy and
// is refused at /waves/1/groups; a base at z = 30 lies within -200 to 200 but not across road1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTuningValueTest,
    ::testing::Values(
        // Anything the JSON library refuses is a tuning error with its place.
        BadValueCase{"waves.json", "/waves/0/groups/0/time", "8e308",
                     "not valid JSON (line 12, column 14: number overflow parsing '8e308')"},
        BadValueCase{"enemies.json", "/enemies/0/health", "-1e999",
                     "not valid JSON (line 6, column 14: number overflow parsing '-1e999')"},
        // Speeds, sizes and times that make sense on the battlefield.
        BadValueCase{"enemies.json", "/enemies/0/speed", "0",
                     "/enemies/0/speed: expected a number from 0.1 to 50 (units per second toward the base), "
                     "found 0"},
        BadValueCase{"enemies.json", "/enemies/0/speed", "1e-45", "/enemies/0/speed: expected a number from"},
        BadValueCase{"enemies.json", "/enemies/0/speed", "3.4e38", "found 3.4e+38"},
        BadValueCase{"enemies.json", "/enemies/0/height", "3.4e38", "/enemies/0/height: expected a number from 0.2"},
        BadValueCase{"waves.json", "/waves/0/groups/0/time", "3.4e38",
                     "/waves/0/groups/0/time: expected a number from 0 to 3600 (seconds over which"},
        // Counts have an upper bound.
        BadValueCase{"enemies.json", "/enemies/0/arrowModels", "2147483647",
                     "/enemies/0/arrowModels: expected a whole number from 0 to 32 (arrow models"},
        BadValueCase{"waves.json", "/waves/0/groups/0/bots/0/count", "2147483647",
                     "/waves/0/groups/0/bots/0/count: expected a whole number from 0 to 1000"},
        BadValueCase{"waves.json", "/waves/0/groups/0/bots/0/count", "18446744073709551615",
                     "found 18446744073709551615"},
        BadValueCase{"battlefield.json", "/roads/road1", Repeated("[-70, 0, -4]", 101),
                     "/roads/road1: expected a list of at most 100 spawn points of a road, found a list of 101"},
        BadValueCase{"crossbow.json", "/headArrowModels", "2147483647",
                     "/headArrowModels: expected a whole number from 0 to 32 (arrow models shown in the head"},
        BadValueCase{"animations.json", "/enemy/events",
                     Repeated(R"({"state": "Dead", "time": 0.5, "name": "Dead"})", 257),
                     "/enemy /events: expected a list of at most 256, found 257"},
        BadValueCase{"layout.json", "/screens", Repeated(R"({"name": "Hud"})", 65),
                     "/screens: expected a list of at most 64 screens, found a list of 65"},
        // The crossbow stands on the keep, turns within a half circle and sees through a lens.
        BadValueCase{"crossbow.json", "/crossbow/position", "[-1.5, 2147483648, 0]",
                     "/crossbow/position/1: expected a number from -20 to 100 (a place on the battlefield)"},
        BadValueCase{"crossbow.json", "/crossbow/yaw/max", "3.4e38",
                     "/crossbow/yaw/max: expected a number from -180 to 180 (degrees either side"},
        BadValueCase{"crossbow.json", "/crossbow/thirdPersonFieldOfView", "180",
                     "/crossbow/thirdPersonFieldOfView: expected a number from 1 to 179"},
        BadValueCase{"crossbow.json", "/arrow/speed", "1e30", "/arrow/speed: expected a number from 1 to 1000"},
        BadValueCase{"crossbow.json", "/arrow/chanceThrough", "101", "/arrow/chanceThrough: expected a number from 0"},
        // A wave has at least one enemy.
        BadValueCase{"waves.json", "/waves/1/groups/0/bots/0/count", "0",
                     "/waves/1/groups: expected a wave with at least one enemy, found none"},
        // Positions lie within the battlefield, and the base across the roads.
        BadValueCase{"battlefield.json", "/base/position", "[1e30, 1.5, 0]",
                     "/base/position/0: expected a number from -200 to 200 (a place on the battlefield), found 1e+30"},
        BadValueCase{"battlefield.json", "/roads/road2/0", "[-70, 3.4e38, 4]", "/roads/road2/0/1: expected a number"},
        BadValueCase{"battlefield.json", "/base/position", "[-1.5, 1.5, 30]",
                     "/base: expected a base volume across road1, ahead of its spawn line"},
        BadValueCase{"battlefield.json", "/base/size", "[2, 3, 0]", "/base/size/2: expected a number from 0.01"},
        BadValueCase{"battlefield.json", "/deadZones/0/position", "[-30, 1, 0]",
                     "/deadZones/0: expected a dead zone off the walk from the roads to the base, found one in the way "
                     "of road1 point 0"},
        // Attacks: one log thickness per card level; a release point on the battlefield.
        BadValueCase{"attacks.json", "/logs/scales", "[1, 1.2]", "/logs/scales: expected"},
        BadValueCase{"attacks.json", "/ballLightning/releasePoint", "[0, 500, 0]", "/ballLightning/releasePoint/1"},
        BadValueCase{"attacks.json", "/gunTurret/shotsPerMinute", "0",
                     "/gunTurret/shotsPerMinute: expected a number from 1"},
        BadValueCase{"battlefield.json", "/turrets", R"([{"kind": "cannon", "position": [0, 3, 0], "fromWave": 0}])",
                     "/turrets/0/kind: expected \"crossbow\" or \"machineGun\", found \"cannon\""},
        // Quick items: sensible damage and pace.
        BadValueCase{"quick_items.json", "/damage/levels/0/value", "-1",
                     "/damage/levels/0/value: expected a number from 0.001 to 1000000 (damage of an arrow)"},
        BadValueCase{"quick_items.json", "/speed/levels/0/value", "-1", "/speed/levels/0/value: expected a number"},
        // A quick item stores its level under its key, so the key must not be progress's.
        BadValueCase{"quick_items.json", "/health/key", "\"Money\"",
                     "/health/key: expected a key that none of the game's own stored keys uses, found \"Money\""},
        // Animation clips that would loop without end in one frame.
        BadValueCase{"animations.json", "/enemy/states/0/length", "1e-30", "clip length from 0.001 to 3600"},
        BadValueCase{"animations.json", "/enemy/states/0/speed", "1e300", "within the range of a float"},
        // Screen layout: text sizes the window can draw, a nesting the reader can follow.
        BadValueCase{"layout.json", "/screens/0/widgets/MoneyMenu/fontSize", "3.4e38",
                     "/fontSize: expected a number from 1 to 300 (a font size in reference pixels)"},
        BadValueCase{"layout.json", "/screens/0/widgets",
                     [] {
                       std::string nested = "{}";
                       // Each turn wraps the text in one more widget, so two turns give {"W":
                       // {"widgets": {"W": {"widgets": {}}}}}. Forty levels are well past the
                       // limit of 16.
                       for (int i = 0; i < 40; ++i) nested = R"({"W": {"widgets": )" + nested + "}}";
                       return nested;
                     }(),
                     "expected widgets nested at most 16 deep"},
        // The file's own text stays on the message's one line.
        BadValueCase{"waves.json", "/waves/0/groups/0/bots/0/enemy", "\"gh\\nost\"", "found \"gh\\nost\""},
        // The cards: thresholds above 0, tables of two levels or more, ten slots, a log
        // scale per log level, and each kind named once by its own name.
        BadValueCase{"enemies.json", "/enemies/0/armour", "95", "/enemies/0/armour: expected a number from 0 to 90"},
        BadValueCase{"cards.json", "/thresholds/3", "0", "/thresholds/3: expected a whole number from 1"},
        BadValueCase{"cards.json", "/slots", "9", "/slots: expected a whole number from 10"},
        BadValueCase{"cards.json", "/kinds/2/levels", R"([{"Time": 3, "ValueDamage": 6}])",
                     "/kinds/2/levels: expected a list of 2 to 100 levels of a card, at least two since a card "
                     "shows the next one, found a list of 1"},
        BadValueCase{"cards.json", "/kinds/9/scales", "[1, 1.2]",
                     "/kinds/9/scales: expected one log scale per level (5)"},
        BadValueCase{"cards.json", "/kinds/0/kind", "\"Critical\"", "/kinds/0/kind: expected the name of a card kind"},
        BadValueCase{"cards.json", "/kinds/1/kind", "\"CriticalDamage\"",
                     "/kinds/1/kind: expected a kind that no other"},
        BadValueCase{"cards.json", "/kinds/7/levels/0/Value", "-5",
                     "/kinds/7/levels/0/Value: expected a number from 0"}));

// Inputs a fuzzer found a fault with (tests/data/fuzz/fuzz_tuning_<file>/), kept once
// mended: each set loads and builds a battle that plays, or is refused with a TuningError.
TEST(TuningFuzzFindingsTest, LoadOrAreRefused) {
  Log::SetStderr(false);
  // Counts the replayed inputs, so the test cannot pass by finding none.
  int cases = 0;
  for (const auto& target : std::filesystem::directory_iterator(CK_TEST_DATA_DIR "/fuzz")) {
    const std::string name = target.path().filename().string();
    // Searching backwards from position 0 can only match at the start, so this skips folders whose
    // name lacks the prefix.
    if (name.rfind("fuzz_tuning_", 0) != 0) continue;
    // The rest of the folder's name selects the file to replace: fuzz_tuning_waves gives
    // waves.json. A folder must therefore be named after a tuning file, or its inputs land in a
    // file of another name beside the intact fixture.
    const std::string kind = name.substr(std::string("fuzz_tuning_").size()) + ".json";
    for (const auto& input : std::filesystem::directory_iterator(target.path())) {
      // Adds the input's path to any failure reported in this turn of the loop, which is the only
      // way to tell the inputs apart.
      SCOPED_TRACE(input.path().string());
      ++cases;
      TempFolder folder;
      std::filesystem::copy(CK_TEST_DATA_DIR "/tuning_small", folder.Path(), std::filesystem::copy_options::recursive);
      // The fixture copy normally holds this file already, and without the overwrite option
      // copy_file would throw.
      std::filesystem::copy_file(input.path(), folder.Path() / kind, std::filesystem::copy_options::overwrite_existing);
      try {
        // Declared before the scene, so it is destroyed after it and outlives the battle built
        // from it.
        const Tuning tuning = TuningLoader::Load(folder.Path());
        TestScene scene;
        // Inside the try as well, so a TuningError thrown while building counts as a refusal just
        // like one from Load.
        BattleSceneBuilder(scene, tuning).Build();
        // Thirty frames of a sixtieth of a second play half a second of the battle.
        for (int frame = 0; frame < 30; ++frame) scene.Step(Seconds{1.0 / 60.0});
      } catch (const TuningError& e) {
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
      }
    }
  }
  Log::SetStderr(true);
  EXPECT_GT(cases, 0);
}

}  // namespace
}  // namespace ck
