#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/game_time.h"

namespace ck {

class Audio;
class Settings;

// The player's sound settings, remembered in the settings file: the master volume
// ("master_volume", a whole per cent from 0 to 100) and the effects switch
// ("sound_effects", on or off). The Audio system holds them while the game runs; whatever
// changes them there (a slider, a switch) acts at once, and the change is written back
// once it has held still for a moment, so a dragged slider is one write, not sixty.
class SoundSettings {
 public:
  static constexpr const char* kVolumeKey = "master_volume";
  static constexpr const char* kEffectsKey = "sound_effects";
  static constexpr Seconds kSettle{0.5};

  explicit SoundSettings(std::filesystem::path file) : file_(std::move(file)) {}

  // Puts the file's values into the audio system. A value that does not read is logged
  // with the file and key, and the default (full volume, effects on) stays.
  void Apply(const Settings& settings, Audio& audio);
  // Each frame, with the real time since the last: writes what changed once it settled.
  void Update(const Audio& audio, Seconds realTime);
  // Writes any change still waiting (at exit).
  void Flush(const Audio& audio);

  static std::optional<int> ParsePercent(const std::string& text);
  static std::optional<bool> ParseSwitch(const std::string& text);

 private:
  struct Values {
    int volumePercent = 100;
    bool effectsOn = true;
    bool operator==(const Values&) const = default;
  };

  static Values Read(const Audio& audio);
  void Store(const Values& values);

  std::filesystem::path file_;
  Values stored_;
  std::optional<Values> pending_;
  Seconds settled_;
};

}  // namespace ck
