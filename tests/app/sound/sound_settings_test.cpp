/*
 * Exercises the sound settings with a real file in a temporary folder and the audio system of a
 * test scene. Values travel both ways: Apply carries what was loaded from the file into the audio,
 * while Update notices later changes on the audio and writes them after they have held still, or
 * Flush writes them at once. The tests call Apply before the first Update or Flush, so that
 * changes are measured against the loaded state.
 */
#include "app/sound/sound_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/temp_folder.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

class SoundSettingsTest : public testing::Test {
 protected:
  SoundSettingsTest() { Log::SetStderr(false); }
  ~SoundSettingsTest() override { Log::SetStderr(true); }

  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // following Load reads it.
  void WriteFile(const std::string& text) { std::ofstream(file) << text; }
  Settings Load() const { return Settings::Load(file); }
  // Frames of 1/60 s.
  void Run(SoundSettings& sound, int frames) {
    for (int i = 0; i < frames; ++i) sound.Update(audio, Seconds{1.0 / 60.0});
  }

  // The order of these members matters: the file path is built from the folder and the audio
  // reference is taken from the scene.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.ini";
  TestScene scene;
  Audio& audio = scene.System<Audio>();
};

struct ReadCase {
  const char* file;
  float volume;
  bool effectsOn;
  const char* warning;  // empty: none
};

class SoundSettingsRead : public SoundSettingsTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(SoundSettingsRead, TakesGoodValuesAndKeepsTheDefaultForBadOnes) {
  WriteFile(GetParam().file);
  // Must exist before Apply runs, or a warning given there would not be captured.
  Log::Capture log;
  SoundSettings sound(file);
  sound.Apply(Load(), audio);
  EXPECT_FLOAT_EQ(audio.MasterVolume(), GetParam().volume);
  EXPECT_EQ(audio.EffectsOn(), GetParam().effectsOn);
  if (*GetParam().warning) {
    EXPECT_TRUE(log.Contains(file.string() + ": " + GetParam().warning)) << GetParam().file;
  } else {
    EXPECT_FALSE(log.Contains("warning")) << GetParam().file;
  }
}

// The file holds whole per cent and the audio a fraction, so 35 becomes 0.35. A value of 0.5 is
// refused, not read as half volume, and like the other bad values it leaves the volume at 1.
INSTANTIATE_TEST_SUITE_P(Table, SoundSettingsRead,
                         testing::Values(ReadCase{"", 1.0f, true, ""},
                                         ReadCase{"master_volume = 35\nsound_effects = off\n", 0.35f, false, ""},
                                         ReadCase{"master_volume = 0\nsound_effects = on\n", 0.0f, true, ""},
                                         ReadCase{"master_volume = 101\n", 1.0f, true, "master_volume must be"},
                                         ReadCase{"master_volume = 0.5\n", 1.0f, true, "master_volume must be"},
                                         ReadCase{"master_volume = loud\n", 1.0f, true, "master_volume must be"},
                                         ReadCase{"sound_effects = maybe\n", 1.0f, true, "sound_effects must be"}));

TEST_F(SoundSettingsTest, AChangeIsWrittenOnceItHoldsStill) {
  WriteFile("# mine\nmaster_volume = 50\n");
  SoundSettings sound(file);
  sound.Apply(Load(), audio);

  // A dragged slider: many values, written only after it settles.
  for (float volume : {0.45f, 0.4f, 0.3f, 0.2f}) {
    audio.MasterVolume(volume);
    // Five frames are about 83 ms, too short to count as settled, so each step of the drag starts
    // the wait again.
    Run(sound, 5);
  }
  EXPECT_EQ(Load().Get("master_volume"), "50");
  // Forty frames, about 0.67 s, are enough for the last value to settle.
  Run(sound, 40);
  EXPECT_EQ(Load().Get("master_volume"), "20");
  EXPECT_EQ(Load().Get("sound_effects"), std::nullopt);  // what did not change is not written

  audio.EffectsOn(false);
  Run(sound, 2);
  sound.Flush(audio);  // leaving before it settled
  EXPECT_EQ(Load().Get("sound_effects"), "off");

  // The next start finds both.
  TestScene next;
  Audio& nextAudio = next.System<Audio>();
  SoundSettings(file).Apply(Load(), nextAudio);
  EXPECT_FLOAT_EQ(nextAudio.MasterVolume(), 0.2f);
  EXPECT_FALSE(nextAudio.EffectsOn());
}

TEST_F(SoundSettingsTest, ChangingBackBeforeItSettlesWritesNothing) {
  // No file has been written at this point, so the last check can tell whether anything created
  // one.
  SoundSettings sound(file);
  sound.Apply(Load(), audio);
  audio.MasterVolume(0.5f);
  Run(sound, 10);
  audio.MasterVolume(1.0f);
  // A full second, longer than the wait that led to a write in the test above; Flush then has
  // nothing left to save either.
  Run(sound, 60);
  sound.Flush(audio);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace ck
