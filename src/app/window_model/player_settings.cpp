/*
 * Ties each line of the settings file to the live object that holds its value. The constructor
 * registers an entry per setting with two functions, one giving the current value as text and one
 * taking text in. Apply feeds the file's values in and notes the result as the stored state.
 * Update then compares live values with that state each frame and writes those that have settled,
 * and Flush writes the rest without waiting. Apply has to come before both: until it has run
 * nothing counts as stored, and every readable setting would look changed.
 */
#include "app/window_model/player_settings.h"

#include <charconv>
#include <cmath>

#include "crossbow/head_hit_buzz.h"
#include "crossbow/input_gun.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/one_line_text.h"
#include "platform/base/settings.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace ck {

namespace {

std::string Switch(bool on) { return on ? "on" : "off"; }
// Rounds to the nearest whole per cent, so 0.558 gives "56". Changes are found by comparing these
// texts, so a move from 0.551 to 0.554 stays "55" and causes no write.
std::string Percent(float fraction) { return std::to_string(std::lround(fraction * 100.0f)); }

}  // namespace

PlayerSettings::PlayerSettings(std::filesystem::path file, Scene& scene, const BattleScene& battle)
    : file_(std::move(file)) {
  // The functions below keep these bare pointers, so both systems have to stay alive for as long
  // as this object is used.
  Audio* audio = &scene.System<Audio>();
  Screen* screen = &scene.System<Screen>();
  Add({"master_volume", "a whole number from 0 to 100", [audio] { return Percent(audio->MasterVolume()); },
       [audio](const std::string& text) {
         // The pattern for every take function: parse first, set the value only if that worked,
         // and return whether the text read. "80" sets 0.8, while "101" and "80%" change nothing
         // and return false.
         const auto percent = ParseWhole(text, 0, 100);
         if (percent) audio->MasterVolume(static_cast<float>(*percent) / 100.0f);
         return percent.has_value();
       }});
  Add({"sound_effects", "on or off", [audio] { return Switch(audio->EffectsOn()); },
       [audio](const std::string& text) {
         const auto on = ParseSwitch(text);
         if (on) audio->EffectsOn(*on);
         return on.has_value();
       }});
  // An empty reference here means the setting is not registered at all, so its line in the file is
  // neither read nor written. The functions test the reference again on each call, because the
  // object may have gone since.
  if (const Ref<Slider> slider = battle.sensitivity) {
    Add({"aim_sensitivity",
         "a number from " + NumberText::Float(slider->MinValue(), NumberCulture::Invariant()) + " to " +
             NumberText::Float(slider->MaxValue(), NumberCulture::Invariant()),
         [slider]() -> std::optional<std::string> {
           if (!slider) return std::nullopt;
           return NumberText::Float(slider->Value(), NumberCulture::Invariant());
         },
         [slider](const std::string& text) {
           // With the slider gone there is no range to check against, so the text passes without a
           // warning.
           if (!slider) return true;
           const auto value = ParseNumber(text, slider->MinValue(), slider->MaxValue());
           if (value) slider->Value(*value);  // its change action tells the crossbow
           return value.has_value();
         }});
  }
  if (const Ref<InputGun> aim = battle.inputGun) {
    Add({"invert_aim", "on or off",
         [aim]() -> std::optional<std::string> {
           if (!aim) return std::nullopt;
           return Switch(aim->invertVertical);
         },
         [aim](const std::string& text) {
           const auto on = ParseSwitch(text);
           // The text is judged even when the object has gone, so a bad value still brings the
           // warning.
           if (on && aim) aim->invertVertical = *on;
           return on.has_value();
         }});
  }
  if (const Ref<HeadHitBuzz> buzz = battle.headHitBuzz) {
    Add({"vibration", "on or off",
         [buzz]() -> std::optional<std::string> {
           if (!buzz) return std::nullopt;
           return Switch(buzz->on);
         },
         [buzz](const std::string& text) {
           const auto on = ParseSwitch(text);
           if (on && buzz) buzz->on = *on;
           return on.has_value();
         }});
  }
  Add({"frame_rate_cap",
       "unlimited or a whole number from " + std::to_string(Screen::kMinFrameRateCap) + " to " +
           std::to_string(Screen::kMaxFrameRateCap),
       [screen] { return FrameRateCapText(screen->FrameRateCap()); },
       [screen](const std::string& text) {
         const auto cap = ParseFrameRateCap(text);
         if (cap) screen->FrameRateCap(*cap);
         return cap.has_value();
       }});
  Add({"quality", "low, medium, high or automatic", [screen] { return QualityText(screen->DrawQuality()); },
       [screen](const std::string& text) {
         const auto quality = ParseQuality(text);
         if (quality) screen->DrawQuality(*quality);
         return quality.has_value();
       }});
  Add({"show_frame_time", "on or off", [screen] { return Switch(screen->ShowsFrameTime()); },
       [screen](const std::string& text) {
         const auto on = ParseSwitch(text);
         if (on) screen->ShowsFrameTime(*on);
         return on.has_value();
       }});
  if (const Ref<Canvas> canvas = battle.canvas) {
    Add({"interface_scale", "a whole number from 100 to 200 (per cent)",
         [canvas]() -> std::optional<std::string> {
           if (!canvas) return std::nullopt;
           return Percent(canvas->InterfaceScale());
         },
         [canvas](const std::string& text) {
           const auto percent = ParseWhole(text, 100, 200);
           if (percent && canvas) canvas->InterfaceScale(static_cast<float>(*percent) / 100.0f);
           return percent.has_value();
         }});
  }
}

void PlayerSettings::Apply(const Settings& settings) {
  for (Entry& entry : entries_) {
    // A key the file lacks is skipped without a warning, and the setting keeps the value it has.
    if (const std::optional<std::string> text = settings.Get(entry.setting.key); text && !entry.setting.take(*text)) {
      Log::Warning("settings: " + file_.string() + ": " + entry.setting.key + " = " + OneLineText::Quoted(*text) +
                   " is not " + entry.setting.expected + "; keeping " + entry.setting.now().value_or("the default"));
    }
    // Reads the value back instead of keeping the file's text. A switch given as "1" is stored as
    // "on", so the difference in spelling does not count as a change, and a refused value stays in
    // the file until the player changes that setting.
    entry.stored = entry.setting.now();
    entry.pending.reset();
  }
}

void PlayerSettings::Update(Seconds realTime) {
  for (Entry& entry : entries_) {
    const std::optional<std::string> now = entry.setting.now();
    // Nothing to read, or back at the stored value: any wait is dropped, so a change that is
    // undone in time is never written.
    if (!now || now == entry.stored) {
      entry.pending.reset();
      continue;
    }
    // Each new value starts the wait again from zero, and the frame that brought it does not
    // count. With frames of 0.25 s, a value first seen in one frame is written two frames later,
    // when the sum reaches kSettle.
    if (entry.pending != now) {
      entry.pending = now;
      entry.settled = Seconds{};
      continue;
    }
    entry.settled += realTime;
    if (entry.settled >= kSettle) Store(entry, *now);
  }
}

void PlayerSettings::Flush() {
  for (Entry& entry : entries_) {
    const std::optional<std::string> now = entry.setting.now();
    if (now && now != entry.stored) Store(entry, *now);
  }
}

void PlayerSettings::Store(Entry& entry, const std::string& value) {
  Settings::Write(file_, entry.setting.key, value);
  // A failed write was logged; retrying it every frame would only repeat the warning.
  entry.stored = value;
  entry.pending.reset();
}

std::optional<int> PlayerSettings::ParseWhole(const std::string& text, int minimum, int maximum) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The number has to fill the whole text: "80%", " 80" and "+80" are refused, as are empty text
  // and a number too large for an int. Both bounds are allowed values.
  if (error != std::errc() || at != end || value < minimum || value > maximum) return std::nullopt;
  return value;
}

std::optional<float> PlayerSettings::ParseNumber(const std::string& text, float minimum, float maximum) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars also reads "nan" and "inf". A NaN compares false with both bounds, so the range
  // test alone would let it through.
  if (error != std::errc() || at != end || !std::isfinite(value) || value < minimum || value > maximum)
    return std::nullopt;
  return value;
}

std::optional<bool> PlayerSettings::ParseSwitch(const std::string& text) {
  if (text == "on" || text == "true" || text == "1") return true;
  if (text == "off" || text == "false" || text == "0") return false;
  return std::nullopt;
}

// Only the word gives 0 without a range check; digits, "0" included, have to lie within the
// screen's limits.
std::optional<int> PlayerSettings::ParseFrameRateCap(const std::string& text) {
  if (text == "unlimited") return 0;
  return ParseWhole(text, Screen::kMinFrameRateCap, Screen::kMaxFrameRateCap);
}

namespace {
// The position in this list is the number of the Screen::Quality value, so "medium" is 1. The
// order has to follow that enum, and a new name also needs the loop bound in ParseQuality raised.
constexpr const char* kQualityNames[] = {"low", "medium", "high", "automatic"};
}  // namespace

std::optional<Screen::Quality> PlayerSettings::ParseQuality(const std::string& text) {
  for (int i = 0; i < 4; ++i) {
    if (text == kQualityNames[i]) return static_cast<Screen::Quality>(i);
  }
  return std::nullopt;
}

// Indexes the list directly, so the quality's number has to lie between 0 and 3.
std::string PlayerSettings::QualityText(Screen::Quality quality) { return kQualityNames[static_cast<int>(quality)]; }

std::string PlayerSettings::FrameRateCapText(int cap) { return cap <= 0 ? "unlimited" : std::to_string(cap); }

}  // namespace ck
