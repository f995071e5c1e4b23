/*
 * Checks the path of the player's settings from the file into the game and back. Apply reads
 * loaded text into audio, aiming, screen and canvas, warning about bad values; Update watches the
 * game for changes and writes them once they settle; Flush writes at once. The tests compare the
 * values the game holds and the file's exact text.
 */
#include "app/window_model/player_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "crossbow/input_gun.h"
#include "flow/menu_battle.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/core/screen.h"
#include "platform/temp_folder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace ck {
namespace {

class PlayerSettingsTest : public testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // following Load reads it. Earlier contents are replaced.
  void WriteFile(const std::string& text) { std::ofstream(file) << text; }
  std::string FileText() const {
    std::ifstream input(file);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
  }
  Settings Load() const { return Settings::Load(file); }
  // Frames of 1/60 s.
  void Run(PlayerSettings& settings, int frames) {
    for (int i = 0; i < frames; ++i) settings.Update(Seconds{1.0 / 60.0});
  }
  // Every setting as the game holds it, in the file's form.
  std::string Values(test::MenuBattle& m) {
    Audio& audio = m.scene.System<Audio>();
    std::ostringstream line;
    // Switches print as 1 or 0, and floats with six significant digits, so 0.35f reads back as
    // plain 0.35.
    line << "volume " << audio.MasterVolume() << ", effects " << audio.EffectsOn() << ", aim "
         << m.battle.sensitivity->Value() << ", invert " << m.battle.inputGun->invertVertical << ", cap "
         << m.scene.System<Screen>().FrameRateCap() << ", scale " << m.battle.canvas->InterfaceScale();
    return line.str();
  }

  // Members are built in the order they are declared, so the folder must come before the path made
  // from it.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.ini";
  test::MenuBattle m;
};

TEST_F(PlayerSettingsTest, GoodValuesActAndABadOneKeepsItsDefaultAndTheOthers) {
  const std::string good =
      "master_volume = 35\nsound_effects = off\naim_sensitivity = 2.5\ninvert_aim = on\nframe_rate_cap = 60\n"
      "interface_scale = 150\n";
  // Per cents become fractions: 35 is 0.35 and 150 is 1.5.
  const std::string goodValues = "volume 0.35, effects 0, aim 2.5, invert 1, cap 60, scale 1.5";
  struct Case {
    std::string file;
    std::string values;
    std::string warning;  // empty: none
  };
  // Rows append a second line for a key that is already set, and the last one counts. A bad last
  // value falls back to the default, not to the earlier good one: 35 followed by 101 gives volume
  // 1. A cap of 0 stands for unlimited. In the last row the escape byte must reach the log as
  // visible text, so it cannot act on a terminal.
  const Case cases[] = {
      {"", "volume 1, effects 1, aim 4, invert 0, cap 0, scale 1", ""},
      {good, goodValues, ""},
      {good + "frame_rate_cap = unlimited\n", "volume 0.35, effects 0, aim 2.5, invert 1, cap 0, scale 1.5", ""},
      {good + "master_volume = 101\n", "volume 1, effects 0, aim 2.5, invert 1, cap 60, scale 1.5",
       "master_volume = \"101\" is not a whole number from 0 to 100; keeping 100"},
      {good + "master_volume = 0.5\n", "volume 1, effects 0, aim 2.5, invert 1, cap 60, scale 1.5",
       "master_volume = \"0.5\" is not a whole number"},
      {good + "sound_effects = maybe\n", "volume 0.35, effects 1, aim 2.5, invert 1, cap 60, scale 1.5",
       "sound_effects = \"maybe\" is not on or off; keeping on"},
      {good + "aim_sensitivity = 9\n", "volume 0.35, effects 0, aim 4, invert 1, cap 60, scale 1.5",
       "aim_sensitivity = \"9\" is not a number from 0.5 to 8; keeping 4"},
      {good + "aim_sensitivity = nan\n", "volume 0.35, effects 0, aim 4, invert 1, cap 60, scale 1.5",
       "aim_sensitivity = \"nan\""},
      {good + "invert_aim = yes\n", "volume 0.35, effects 0, aim 2.5, invert 0, cap 60, scale 1.5",
       "invert_aim = \"yes\" is not on or off; keeping off"},
      {good + "frame_rate_cap = 5\n", "volume 0.35, effects 0, aim 2.5, invert 1, cap 0, scale 1.5",
       "frame_rate_cap = \"5\" is not unlimited or a whole number from 15 to 500; keeping unlimited"},
      {good + "interface_scale = 250\n", "volume 0.35, effects 0, aim 2.5, invert 1, cap 60, scale 1",
       "interface_scale = \"250\" is not a whole number from 100 to 200 (per cent); keeping 100"},
      {good + "interface_scale = \"1\x1b[2J\"\n", "volume 0.35, effects 0, aim 2.5, invert 1, cap 60, scale 1",
       "interface_scale = \"1\\x1b[2J\" is not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A new battle for each row, so no value from the row before can pass for a default.
    test::MenuBattle fresh;
    WriteFile(c.file);
    // Capturing starts after the battle is built, so its own messages stay out of the count below,
    // while those from Load and Apply are in it.
    Log::Capture log;
    PlayerSettings(file, fresh.scene, fresh.battle).Apply(Load());
    EXPECT_EQ(Values(fresh), c.values);
    if (c.warning.empty()) {
      EXPECT_FALSE(log.Contains("warning")) << "no warning for good values";
    } else {
      // The expected text may be just the start of the message, since Contains looks for a part of
      // a line.
      EXPECT_TRUE(log.Contains("warning: settings: " + file.string() + ": " + c.warning));
      EXPECT_EQ(log.Lines().size(), 1u) << "one message for one bad value";
    }
  }
}

TEST_F(PlayerSettingsTest, TheDrawingQualityAndTheFrameTimeReadoutAreSettings) {
  {
    test::MenuBattle fresh;
    WriteFile("quality = low\nshow_frame_time = on\n");
    PlayerSettings(file, fresh.scene, fresh.battle).Apply(Load());
    const Screen& screen = fresh.scene.System<Screen>();
    EXPECT_EQ(screen.DrawQuality(), Screen::Quality::Low);
    EXPECT_TRUE(screen.ShowsFrameTime());
  }
  // Another battle, because the first was set to Low and could not show that a bad value leaves
  // Automatic in place.
  test::MenuBattle fresh;
  WriteFile("quality = ultra\n");
  Log::Capture log;
  PlayerSettings(file, fresh.scene, fresh.battle).Apply(Load());
  EXPECT_EQ(fresh.scene.System<Screen>().DrawQuality(), Screen::Quality::Automatic);
  EXPECT_TRUE(log.Contains("quality = \"ultra\" is not low, medium, high or automatic; keeping automatic"));
}

TEST_F(PlayerSettingsTest, AChangeIsWrittenOnceItHoldsStillAndTheRestOfTheFileStays) {
  WriteFile("# my settings\nsmtp_host = mail.example.org\nmaster_volume = 50\n\n# keep this\n");
  PlayerSettings settings(file, m.scene, m.battle);
  settings.Apply(Load());
  Audio& audio = m.scene.System<Audio>();

  // A dragged slider: many values, written only after it settles.
  for (float volume : {0.45f, 0.4f, 0.3f, 0.2f}) {
    audio.MasterVolume(volume);
    // Five frames are about 0.08 s, too short for a value to count as settled.
    Run(settings, 5);
  }
  EXPECT_EQ(Load().Get("master_volume"), "50");
  // With the five frames already run, the last value has now held for 45 frames, or 0.75 s, which
  // must be enough for the write.
  Run(settings, 40);
  EXPECT_EQ(Load().Get("master_volume"), "20");
  EXPECT_EQ(Load().Get("sound_effects"), std::nullopt) << "what did not change is not written";

  m.battle.sensitivity->Value(6.5f);
  m.battle.inputGun->invertVertical = true;
  m.scene.System<Screen>().FrameRateCap(120);
  m.battle.canvas->InterfaceScale(1.75f);
  audio.MasterVolume(0.5f);
  audio.MasterVolume(0.2f);  // moved and back before it settled: nothing to write
  // Two frames let Update see the changes but are too few to write them, so the file below depends
  // on Flush.
  Run(settings, 2);
  settings.Flush();  // leaving before they settled
  // The known key is changed in its own line, missing keys are added at the end, and comments,
  // blank lines and the unrelated smtp_host entry keep their places.
  EXPECT_EQ(FileText(),
            "# my settings\nsmtp_host = mail.example.org\nmaster_volume = 20\n\n# keep this\naim_sensitivity = 6.5\n"
            "invert_aim = on\nframe_rate_cap = 120\ninterface_scale = 175\n");

  // The next start finds them all.
  test::MenuBattle next;
  // A round trip: what was written must be accepted by Apply and give the same values in a new
  // battle.
  PlayerSettings(file, next.scene, next.battle).Apply(Load());
  EXPECT_EQ(Values(next), "volume 0.2, effects 1, aim 6.5, invert 1, cap 120, scale 1.75");
}

}  // namespace
}  // namespace ck
