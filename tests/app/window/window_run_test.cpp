// The game in a real window on a virtual display: screenshots of real play, the widget
// tree that says which screen they show, and the sound written through SDL's disk audio
// driver. Skipped, saying why, where no virtual display can be started.
#include <png.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "app/window/virtual_display.h"
#include "platform/services/sqlite_preference_store.h"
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
    // The software OpenGL driver draws slowly on a busy machine, and a frame longer than a
    // tenth of a second slows the game's own time: Low quality keeps the runs near real time.
    std::filesystem::create_directories(home_ / "config/crossbow-keep");
    std::ofstream(home_ / "config/crossbow-keep/settings.ini") << "quality = low\n";
  }

  // Leak checks stay off: the software OpenGL driver keeps its caches to the end.
  test::RunResult Run(const std::string& arguments, const std::string& environment = "") {
    return test::RunCommand(
        test::GameCommand(arguments, home_.Path(),
                          "DISPLAY=" + display_->Name() + " ASAN_OPTIONS=detect_leaks=0 " + environment) +
        " 2>&1");
  }

  TempFolder home_;
  std::unique_ptr<test::VirtualDisplay> display_;
};

struct ShotCase {
  const char* window;
  int width;
  int height;
  int interfaceScale;  // per cent, from settings.ini
};

class WindowShots : public WindowRunTest, public testing::WithParamInterface<ShotCase> {};

INSTANTIATE_TEST_SUITE_P(Sizes, WindowShots,
                         testing::Values(ShotCase{"540x1170", 540, 1170, 100}, ShotCase{"1280x720", 1280, 720, 100},
                                         ShotCase{"540x1170", 540, 1170, 200}, ShotCase{"1280x720", 1280, 720, 200}),
                         [](const testing::TestParamInfo<ShotCase>& info) {
                           return "W" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  "At" + std::to_string(info.param.interfaceScale);
                         });

// Panels, buttons and icons inside the window; a veil may cover all of it. (Text is
// measured by the headless layout test.)
std::vector<std::string> OutsideTheWindow(const nlohmann::json& tree, int width, int height) {
  std::vector<std::string> outside;
  for (const nlohmann::json& widget : tree["widgets"]) {
    if (!widget.contains("image") && !widget.contains("button")) continue;
    const nlohmann::json& rect = widget["rect"];
    const float x = rect[0], y = rect[1], w = rect[2], h = rect[3];
    const bool inside = x >= -1 && y >= -1 && x + w <= width + 1 && y + h <= height + 1;
    const bool covers = x <= 0 && y <= 0 && x + w >= width && y + h >= height;
    if (!inside && !covers) outside.push_back(widget["path"].get<std::string>() + " " + rect.dump());
  }
  return outside;
}

struct ScreenShot {
  const char* widget;  // shown when the picture is taken
  const char* file;
  const char* expected;  // a widget whose label the screen must show
  const char* label;     // the label's start
};

// One start of the built-in player, which buys in the shop first: a picture of each
// screen it meets, taken as that screen comes up.
TEST_P(WindowShots, EveryScreenIsDrawnAtTheWindowsSize) {
  const ScreenShot shots[] = {
      {"Canvas/Menu", "start.png", "/Menu/Title", "Crossbow Keep"},
      {"Canvas/Shop", "shop.png", "/Shop/Panel/Buy/BuyCaption", ""},
      {"Canvas/Hud", "run.png", "/Hud/WavePanel/Caption", "Wave"},
      {"Canvas/MenuCards1", "levelup.png", "/MenuCards1/Title", "Level up!"},
      {"Canvas/EndScreen/RewardPanel", "end.png", "/RewardPanel/Kills", "Kills "},
  };
  std::string arguments = std::string("--window ") + GetParam().window +
                          " --autoplay --seed 1 --shop cheapest --quit-after-shots --quit-at 240";
  for (const ScreenShot& shot : shots)
    arguments += std::string(" --screenshot-of ") + shot.widget + "=" + (home_ / shot.file).string();
  std::ofstream(home_ / "config/crossbow-keep/settings.ini")
      << "quality = low\ninterface_scale = " << GetParam().interfaceScale << "\n";
  const test::RunResult result = Run(arguments);
  ASSERT_EQ(result.exitCode, 0) << result.output;

  for (const ScreenShot& shot : shots) {
    SCOPED_TRACE(shot.file);
    const std::optional<Picture> picture = ReadPng(home_ / shot.file);
    ASSERT_TRUE(picture) << result.output;
    EXPECT_EQ(picture->width, GetParam().width);
    EXPECT_EQ(picture->height, GetParam().height);
    EXPECT_GT(Colours(*picture), 50u) << "a blank picture";
    const nlohmann::json tree = ReadJson((home_ / shot.file).string() + ".widgets.json");
    ASSERT_TRUE(tree.is_object());
    const nlohmann::json* widget = Widget(tree, shot.expected);
    ASSERT_NE(widget, nullptr) << shot.expected << " is not shown";
    EXPECT_TRUE((*widget)["label"].get<std::string>().starts_with(shot.label)) << (*widget)["label"];
    EXPECT_EQ(OutsideTheWindow(tree, GetParam().width, GetParam().height), std::vector<std::string>{});
  }
  // The start screen: its Play button, the title, and no HUD, which belongs to a run.
  const nlohmann::json start = ReadJson((home_ / "start.png").string() + ".widgets.json");
  EXPECT_EQ(start["screen"], nlohmann::json({GetParam().width, GetParam().height}));
  const nlohmann::json* play = Widget(start, "/PlayButton");
  ASSERT_NE(play, nullptr) << "the start screen shows no Play button";
  EXPECT_EQ((*play)["button"], true);
  const nlohmann::json* caption = Widget(start, "/PlayButton/PlayButtonCaption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ((*caption)["label"], "Play");
  EXPECT_EQ(Widget(start, "/Hud"), nullptr) << "the HUD belongs to a run, not the start screen";

  // The earnings name the run's outcome beside the coins.
  const nlohmann::json end = ReadJson((home_ / "end.png").string() + ".widgets.json");
  const nlohmann::json* outcome = Widget(end, "/RewardPanel/Outcome");
  ASSERT_NE(outcome, nullptr);
  EXPECT_FALSE((*outcome)["label"].get<std::string>().empty());
}

// How many samples of a raw signed 16-bit file are louder than `level`.
std::size_t SamplesLouderThan(const std::filesystem::path& raw, int level) {
  std::ifstream input(raw, std::ios::binary);
  std::size_t count = 0;
  std::int16_t sample = 0;
  while (input.read(reinterpret_cast<char*>(&sample), sizeof sample)) count += std::abs(int{sample}) > level;
  return count;
}

// Waits for a widget tree the game writes with a screenshot, until it reads whole.
nlohmann::json AwaitJson(const std::filesystem::path& file, std::chrono::seconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < until) {
    if (std::filesystem::exists(file)) {
      nlohmann::json tree = ReadJson(file);
      if (tree.is_object()) return tree;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return nullptr;
}

// SDL's disk driver writes what the mixer plays to a file, in real time. A person
// presses Play (the pointer through the X server, where the start screen's widget tree
// says the button is): the click must be heard there, and the run start.
TEST_F(WindowRunTest, APressOnPlayIsHeardAndStartsARun) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  const std::filesystem::path sound = home_ / "sound.raw";
  const std::filesystem::path menu = home_ / "menu.png";
  const std::filesystem::path run = home_ / "run.png";
  test::RunResult result{};
  std::thread game([&] {
    result = Run("--window 1280x720 --screenshot " + menu.string() + " --screenshot-at 1 --screenshot " + run.string() +
                     " --screenshot-at 6 --quit-at 7",
                 "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + sound.string());
  });
  const nlohmann::json start = AwaitJson(menu.string() + ".widgets.json", std::chrono::seconds(60));
  const nlohmann::json* play = start.is_object() ? Widget(start, "/PlayButton") : nullptr;
  if (play) {
    // Widget rectangles count from the bottom-left, the X server from the top-left.
    const int x = (*play)["rect"][0].get<int>() + (*play)["rect"][2].get<int>() / 2;
    const int y = start["screen"][1].get<int>() - (*play)["rect"][1].get<int>() - (*play)["rect"][3].get<int>() / 2;
    const std::string press = "DISPLAY=" + display_->Name() +
                              " xdotool search --sync --name 'Crossbow Keep' mousemove --window %1 " +
                              std::to_string(x) + " " + std::to_string(y) + " click 1";
    EXPECT_EQ(std::system(press.c_str()), 0);
  }
  game.join();
  ASSERT_NE(play, nullptr) << "no Play button on the start screen\n" << result.output;
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_NE(result.output.find("audio: disk at"), std::string::npos) << result.output;

  // 16-bit stereo at 48 kHz for most of the seven seconds; the click is plainly heard.
  EXPECT_GT(std::filesystem::file_size(sound), 48000u * 4u * 3u);
  EXPECT_GT(SamplesLouderThan(sound, 1000), 500u) << "the press was silent";

  const nlohmann::json tree = ReadJson(run.string() + ".widgets.json");
  ASSERT_TRUE(tree.is_object());
  EXPECT_NE(Widget(tree, "/Hud"), nullptr) << "the press started no run";
  EXPECT_EQ(Widget(tree, "/PlayButton"), nullptr);
}

// Escape on the start screen asks before quitting, and the question's Quit ends the game
// at once: the shot due later in the play is never taken.
TEST_F(WindowRunTest, EscapeAsksBeforeQuittingAndQuitEndsTheGame) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  const std::filesystem::path menu = home_ / "menu.png";
  const std::filesystem::path asked = home_ / "asked.png";
  const std::filesystem::path late = home_ / "late.png";
  test::RunResult result{};
  std::thread game([&] {
    result =
        Run("--window 1280x720 --screenshot " + menu.string() + " --screenshot-at 1 --screenshot " + asked.string() +
            " --screenshot-at 3 --screenshot " + late.string() + " --screenshot-at 20 --quit-at 21");
  });
  const std::string window = "DISPLAY=" + display_->Name() + " xdotool search --sync --name 'Crossbow Keep' ";
  const nlohmann::json start = AwaitJson(menu.string() + ".widgets.json", std::chrono::seconds(60));
  if (start.is_object()) {
    EXPECT_EQ(std::system((window + "windowfocus --sync %1 key Escape").c_str()), 0);
  }
  const nlohmann::json question = AwaitJson(asked.string() + ".widgets.json", std::chrono::seconds(60));
  const nlohmann::json* quit = question.is_object() ? Widget(question, "QuitQuestion/Panel/QuitButton") : nullptr;
  if (quit) {
    const int x = (*quit)["rect"][0].get<int>() + (*quit)["rect"][2].get<int>() / 2;
    const int y = question["screen"][1].get<int>() - (*quit)["rect"][1].get<int>() - (*quit)["rect"][3].get<int>() / 2;
    EXPECT_EQ(
        std::system(
            (window + "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) + " click 1").c_str()),
        0);
  }
  game.join();
  ASSERT_TRUE(question.is_object()) << result.output;
  EXPECT_NE(Widget(question, "QuitQuestion/Panel/Text"), nullptr) << "Escape did not ask";
  ASSERT_NE(quit, nullptr) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_FALSE(std::filesystem::exists(late)) << "Quit did not end the game";
}

// The built-in player fires as soon as enemies walk: every shot must be heard.
TEST_F(WindowRunTest, ARunWithShotsIsHeard) {
  const std::filesystem::path sound = home_ / "sound.raw";
  const std::filesystem::path shot = home_ / "run.png";
  const test::RunResult result =
      // A fresh save walks the tutorial's hints first, some three seconds; its wave 0 is
      // won some five seconds later, so the shot at 6 s finds the run going. The seconds
      // to spare keep a busy machine, whose frames come slower, from ending the program
      // before its shots were heard.
      Run("--autoplay --seed 1 --window 1280x720 --screenshot " + shot.string() + " --screenshot-at 6 --quit-at 10",
          "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + sound.string());
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // Far more than one click: half a second of loud stereo samples at least.
  EXPECT_GT(SamplesLouderThan(sound, 1000), 48000u) << "the shots were silent";
  const nlohmann::json tree = ReadJson(shot.string() + ".widgets.json");
  ASSERT_TRUE(tree.is_object());
  EXPECT_NE(Widget(tree, "/Hud"), nullptr) << "no run was going on";
}

// A second copy of the game on a save the first has open says so in its window (over
// everything, with nothing to play on) and ends with exit status 2; the save is untouched.
TEST_F(WindowRunTest, ASecondCopyOnTheSameSaveSaysSoInItsWindow) {
  const std::filesystem::path save = home_ / "progress.db";
  std::string error;
  auto first = SqlitePreferenceStore::Open(save, &error);
  ASSERT_NE(first, nullptr) << error;
  first->WriteInt("Money", 4321);
  const std::filesystem::path shot = home_ / "refused.png";
  const test::RunResult result =
      Run("--window 1280x720 --save " + save.string() + " --screenshot-of Canvas/SaveProblem=" + shot.string() +
          " --quit-after-shots --quit-at 60");
  EXPECT_EQ(result.exitCode, 2) << result.output;
  const nlohmann::json tree = AwaitJson(shot.string() + ".widgets.json", std::chrono::seconds(1));
  ASSERT_TRUE(tree.is_object()) << result.output;
  const nlohmann::json* text = Widget(tree, "SaveProblem/Panel/Text");
  ASSERT_NE(text, nullptr);
  EXPECT_NE((*text)["label"].get<std::string>().find("another copy of the game is using the save"), std::string::npos)
      << (*text)["label"];
  EXPECT_EQ(first->ReadInt("Money", 0), 4321);
}

}  // namespace
}  // namespace ck
