#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assembly/battle_scene.h"
#include "platform/base/game_time.h"
#include "platform/core/screen.h"

namespace ck {

class Scene;
class Settings;

// The player's settings, remembered in settings.ini next to the save. Each lives where
// the game uses it, and whatever changes it there (the Settings screen, the HUD bar, the
// pause menu) acts at once:
//   master_volume    whole per cent 0..100      Audio::MasterVolume
//   sound_effects    on | off                   Audio::EffectsOn
//   aim_sensitivity  the HUD bar's range        the HUD's sensitivity slider (the crossbow reads it)
//   invert_aim       on | off                   InputGun::invertVertical
//   vibration        on | off                   HeadHitBuzz::on
//   frame_rate_cap   15..500 | unlimited        Screen::FrameRateCap (0 = unlimited)
//   quality          low|medium|high|automatic  Screen::DrawQuality
//   show_frame_time  on|off                     Screen::ShowsFrameTime
//   interface_scale  whole per cent 100..200    Canvas::InterfaceScale
// At start a value that does not read, or lies out of range, is one warning naming the
// file, the key and the value; that setting keeps its default and the others still load.
// A change is written once it has held still for a moment (a dragged slider is one write,
// not sixty), key by key, and only what differs: Settings::Write keeps every other line of
// the file, comments and keys a person wrote included.
class PlayerSettings {
 public:
  static constexpr Seconds kSettle{0.5};

  PlayerSettings(std::filesystem::path file, Scene& scene, const BattleScene& battle);

  void Apply(const Settings& settings);
  // Each frame, with the real time since the last.
  void Update(Seconds realTime);
  // Writes any change still waiting (at exit).
  void Flush();

  static std::optional<int> ParseWhole(const std::string& text, int minimum, int maximum);
  static std::optional<float> ParseNumber(const std::string& text, float minimum, float maximum);
  static std::optional<bool> ParseSwitch(const std::string& text);
  // A cap in frames per second, or 0 for "unlimited".
  static std::optional<int> ParseFrameRateCap(const std::string& text);
  static std::string FrameRateCapText(int cap);
  static std::optional<Screen::Quality> ParseQuality(const std::string& text);
  static std::string QualityText(Screen::Quality quality);

 private:
  struct Setting {
    const char* key;
    std::string expected;                             // for the warning: "a whole number from 0 to 100"
    std::function<std::optional<std::string>()> now;  // the value as it stands, in the file's form
    std::function<bool(const std::string&)> take;     // false when the text does not read
  };
  struct Entry {
    Setting setting;
    std::optional<std::string> stored;
    std::optional<std::string> pending;
    Seconds settled;
  };

  void Add(Setting setting) { entries_.push_back({std::move(setting), std::nullopt, std::nullopt, Seconds{}}); }
  void Store(Entry& entry, const std::string& value);

  std::filesystem::path file_;
  std::vector<Entry> entries_;
};

}  // namespace ck
