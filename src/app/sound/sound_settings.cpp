/*
 * Carries the sound values between the settings file and the audio system. Apply comes first,
 * because it sets stored_, the baseline against which Update and Flush compare the audio system.
 * Update lets a change settle before Store writes it, while Flush writes at once.
 */
#include "app/sound/sound_settings.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"

namespace ck {

void SoundSettings::Apply(const Settings& settings, Audio& audio) {
  if (const auto text = settings.Get(kVolumeKey)) {
    if (const auto percent = ParsePercent(*text)) {
      audio.MasterVolume(static_cast<float>(*percent) / 100.0f);
    } else {
      Log::Warning("settings: " + file_.string() + ": " + kVolumeKey +
                   " must be a whole number from 0 to 100; keeping full volume");
    }
  }
  if (const auto text = settings.Get(kEffectsKey)) {
    if (const auto on = ParseSwitch(*text)) {
      audio.EffectsOn(*on);
    } else {
      Log::Warning("settings: " + file_.string() + ": " + kEffectsKey + " must be on or off; keeping them on");
    }
  }
  // Read back from the audio system, not from the file, so a missing or rejected entry does not
  // count as a change and is not overwritten.
  stored_ = Read(audio);
}

void SoundSettings::Update(const Audio& audio, Seconds realTime) {
  const Values now = Read(audio);
  if (now == stored_) {
    pending_.reset();
    return;
  }
  // Each new value restarts the wait, so dragging from 80 through 70 to 60 stores only 60 if no
  // stop on the way lasts long enough.
  if (!pending_ || !(*pending_ == now)) {
    pending_ = now;
    settled_ = Seconds{};
    return;
  }
  settled_ += realTime;
  if (settled_ >= kSettle) Store(now);
}

void SoundSettings::Flush(const Audio& audio) {
  if (!(Read(audio) == stored_)) Store(Read(audio));
}

std::optional<int> SoundSettings::ParsePercent(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is not part of the number, so the end check is what
  // rejects "50%". Empty text fails with an error.
  if (error != std::errc() || at != end || value < 0 || value > 100) return std::nullopt;
  return value;
}

std::optional<bool> SoundSettings::ParseSwitch(const std::string& text) {
  if (text == "on" || text == "true" || text == "1") return true;
  if (text == "off" || text == "false" || text == "0") return false;
  return std::nullopt;
}

SoundSettings::Values SoundSettings::Read(const Audio& audio) {
  // Rounds to the whole per cent the file holds, so 0.704 compares equal to a stored 70.
  return {static_cast<int>(std::lround(audio.MasterVolume() * 100.0f)), audio.EffectsOn()};
}

void SoundSettings::Store(const Values& values) {
  // Key by key, and only what differs, so a file edited by hand keeps its form.
  if (values.volumePercent != stored_.volumePercent)
    Settings::Write(file_, kVolumeKey, std::to_string(values.volumePercent));
  if (values.effectsOn != stored_.effectsOn) Settings::Write(file_, kEffectsKey, values.effectsOn ? "on" : "off");
  // A failed write was logged; retrying it every frame would only repeat the warning.
  stored_ = values;
  pending_.reset();
}

}  // namespace ck
