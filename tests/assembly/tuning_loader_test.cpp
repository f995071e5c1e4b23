#include "assembly/tuning_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/temp_folder.h"
#include "assembly/tuning_error.h"

namespace ck {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(CK_ASSET_DIR) / "tuning";

TEST(TuningLoaderTest, ShippedTuningLoadsAndIsRich) {
  const Tuning tuning = TuningLoader::Load(kShipped);
  EXPECT_GE(tuning.enemies.size(), 4u);
  EXPECT_GE(tuning.waves.size(), 20u);
  // Waves grow: each holds at least as many enemies as the one before.
  int previous = 0;
  for (const WaveTuning& wave : tuning.waves) {
    int count = 0;
    for (const GroupTuning& group : wave.groups)
      for (const GroupEntryTuning& entry : group.bots) count += entry.count;
    EXPECT_GE(count, previous);
    previous = count;
  }
  EXPECT_FALSE(tuning.battlefield.road1.empty());
  EXPECT_FALSE(tuning.battlefield.road2.empty());
  EXPECT_GE(tuning.quickItems.health.levels.at(0).value, 1.0f);
}

// Each row breaks one thing in a copy of the small fixture and names the expected message.
struct BrokenCase {
  const char* file;
  const char* content;
  const char* message;
};

class BrokenTuningTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTuningTest, StopsWithFilePathAndExpectation) {
  TempFolder folder;
  std::filesystem::copy(CK_TEST_DATA_DIR "/tuning_small", folder.Path(), std::filesystem::copy_options::recursive);
  std::ofstream(folder.Path() / GetParam().file) << GetParam().content;
  try {
    TuningLoader::Load(folder.Path());
    FAIL() << "loaded broken tuning";
  } catch (const TuningError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(GetParam().file), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
  }
}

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
                   "/waves/0/groups/0/bots/0/count: expected a whole number of at least 0"},
        BrokenCase{"enemies.json", R"({"enemies": [{"name": "walker"}]})", "/enemies/0/health: missing"},
        BrokenCase{"battlefield.json", R"({"roads": {"road1": [[0, 0]], "road2": []}})",
                   "/roads/road1/0: expected a list of three numbers"},
        BrokenCase{"quick_items.json", R"({"damage": 3})", "/damage: expected an object with \"key\""},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud", "widgets": {"Bar": {"anchor": "middle"}}}]})",
                   "/screens/0/widgets/Bar/anchor: expected an anchor name"},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud", "widgets": {"Bar": {"positon": [1, 2]}}}]})",
                   "/screens/0/widgets/Bar/positon: expected one of the keys of a layout entry, not \"positon\""},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud", "widgets": {"Bar": {"size": [-1, 2]}}}]})",
                   "/screens/0/widgets/Bar/size: expected a width and a height of at least 0"},
        BrokenCase{"layout.json", R"({"screens": [{"name": "Hud"}, {"name": "Hud"}]})",
                   "/screens/1/name: expected a name not used by another screen"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace ck
