// The game in a real window on a virtual display: screenshots of real play, the widget
// tree that says which screen they show, and the sound a run writes through SDL's disk
// audio driver. Skipped, saying why, where no virtual display can be started.
#include <png.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/window/virtual_display.h"
#include "platform/temp_folder.h"
#include "run_game.h"

namespace ck {
namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

std::optional<Picture> ReadPng(const std::filesystem::path& file) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return std::nullopt;
  return picture;
}

// A drawn frame has many colours; a blank or cleared one a handful.
std::size_t Colours(const Picture& picture) {
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4 * 7)
    colours.insert(picture.rgba[i] << 16 | picture.rgba[i + 1] << 8 | picture.rgba[i + 2]);
  return colours.size();
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream input(file);
  return nlohmann::json::parse(input, nullptr, false);
}

// The shown widget whose path ends in `name`, or null.
const nlohmann::json* Widget(const nlohmann::json& tree, const std::string& name) {
  for (const nlohmann::json& widget : tree["widgets"]) {
    const std::string path = widget["path"];
    if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) return &widget;
  }
  return nullptr;
}

class WindowRunTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    display_ = test::VirtualDisplay::Start("1600x1300x24", &why);
    if (!display_) GTEST_SKIP() << "no virtual display: " << why;
  }

  // Leak checks stay off: the software OpenGL driver keeps its caches to the end.
  test::RunResult Run(const std::string& arguments, const std::string& environment = "") {
    return test::RunCommand(test::GameCommand(arguments, home_.Path(),
                                              "DISPLAY=" + display_->Name() + " ASAN_OPTIONS=detect_leaks=0 " +
                                                  environment) +
                            " 2>&1");
  }

  TempFolder home_;
  std::unique_ptr<test::VirtualDisplay> display_;
};

struct ShotCase {
  const char* window;
  int width;
  int height;
};

class WindowShots : public WindowRunTest, public testing::WithParamInterface<ShotCase> {};

TEST_P(WindowShots, TheStartScreenIsDrawnAtTheWindowsSize) {
  const std::filesystem::path shot = home_ / "start.png";
  const test::RunResult result = Run(std::string("--window ") + GetParam().window + " --screenshot " + shot.string() +
                                     " --screenshot-at 1.5 --quit-at 2.5");
  ASSERT_EQ(result.exitCode, 0) << result.output;

  const std::optional<Picture> picture = ReadPng(shot);
  ASSERT_TRUE(picture) << result.output;
  EXPECT_EQ(picture->width, GetParam().width);
  EXPECT_EQ(picture->height, GetParam().height);
  EXPECT_GT(Colours(*picture), 50u);

  const nlohmann::json tree = ReadJson(shot.string() + ".widgets.json");
  ASSERT_TRUE(tree.is_object());
  EXPECT_EQ(tree["screen"], nlohmann::json({GetParam().width, GetParam().height}));
  const nlohmann::json* play = Widget(tree, "/PlayButton");
  ASSERT_NE(play, nullptr) << "the start screen shows no Play button";
  EXPECT_EQ((*play)["button"], true);
  const nlohmann::json* caption = Widget(tree, "/PlayButton/PlayButtonCaption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ((*caption)["label"], "Play");
  EXPECT_EQ(Widget(tree, "/Hud"), nullptr) << "the HUD belongs to a run, not the start screen";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowShots,
                         testing::Values(ShotCase{"540x1170", 540, 1170}, ShotCase{"1280x720", 1280, 720}),
                         [](const testing::TestParamInfo<ShotCase>& info) {
                           return "W" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace ck
