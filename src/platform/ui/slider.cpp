/*
 * Holds a number within a range and reports its changes. New values from setters and pointer alike
 * pass through Apply, which rejects non-finite input, clamps, rounds if asked and stays silent
 * when the result equals the current value.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_rect.h"

namespace ck {

void Slider::Value(float value) { Apply(value, true); }

void Slider::MinValue(float value) {
  minValue_ = value;
  // A minimum above the maximum pulls the maximum up, since std::clamp needs its bounds in order.
  if (maxValue_ < minValue_) maxValue_ = minValue_;
  Apply(value_, true);
}

void Slider::MaxValue(float value) {
  maxValue_ = value;
  if (minValue_ > maxValue_) minValue_ = maxValue_;
  Apply(value_, true);
}

void Slider::WholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Apply(value_, true);
}

void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

float Slider::NormalizedValue() const {
  const float range = maxValue_ - minValue_;
  return range > 0.0f ? (value_ - minValue_) / range : 0.0f;
}

void Slider::PointAt(glm::vec2 screenPosition) {
  if (!interactable_) return;
  const UiRect* rect = gameObject().GetComponent<UiRect>();
  if (!rect) return;
  const ScreenRect area = rect->ScreenRect();
  const float width = area.Size().x;
  if (width <= 0.0f) return;
  // On a rectangle starting at x = 100 and 200 wide, 150 gives t = 0.25: 2.5 in a range of 0 to
  // 10, or 3 with whole numbers.
  const float t = std::clamp((screenPosition.x - area.min.x) / width, 0.0f, 1.0f);
  Value(std::lerp(minValue_, maxValue_, t));
}

float Slider::Clamped(float value) const {
  value = std::clamp(value, minValue_, maxValue_);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Apply(float value, bool notify) {
  if (!std::isfinite(value)) {
    Log::Warning("slider value ignored: not a finite number");
    return;
  }
  const float next = Clamped(value);
  if (next == value_) return;
  value_ = next;
  if (notify) onValueChanged.Invoke(value_);
}

}  // namespace ck
