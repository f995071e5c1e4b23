/*
 * Carries the aiming sensitivity between the settings file and the slider. Apply is meant to run
 * before Update, as it records the value that counts as stored; Update then writes only values
 * that differ from it.
 */
#include "app/window/aim_settings.h"

#include <charconv>
#include <cmath>
#include <string>

#include "crossbow/scrope.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/settings.h"
#include "platform/ui/slider.h"

namespace ck {

void AimSettings::Apply(const Settings& settings) {
  if (!slider_) return;
  // Set before the file is read, so a missing or rejected setting does not make Update write the
  // default.
  stored_ = slider_->Value();
  const std::optional<std::string> text = settings.Get(kKey);
  if (!text) return;
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must parse, so "0.5x" fails; NaN needs its own check, as it passes both range
  // comparisons.
  if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value) ||
      value < slider_->MinValue() || value > slider_->MaxValue()) {
    Log::Warning(std::string("settings: ") + kKey + " is not a number from " + NumberText::Float(slider_->MinValue()) +
                 " to " + NumberText::Float(slider_->MaxValue()) + "; the default stays");
    return;
  }
  slider_->Value(value);  // the slider's own change action applies it to the crossbow
  if (crossbow_) crossbow_->SensivituOn();
  stored_ = value;
}

void AimSettings::Update(Seconds realTime) {
  if (!slider_) return;
  const float now = slider_->Value();
  if (stored_ && now == *stored_) {
    pending_.reset();
    return;
  }
  if (!pending_ || *pending_ != now) {
    pending_ = now;
    settled_ = Seconds{};
    return;
  }
  settled_ += realTime;
  if (settled_ < kSettle) return;
  // A failed write leaves stored_ unchanged, so the wait starts over and the write is tried again.
  if (Settings::Write(file_, kKey, NumberText::Float(now, NumberCulture::Invariant()))) stored_ = now;
  pending_.reset();
}

}  // namespace ck
