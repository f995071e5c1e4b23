#include "app/window_model/quality_policy.h"

#include <algorithm>
#include <cmath>

namespace ck {

QualityPolicy::Choice QualityPolicy::Fixed(Screen::Quality quality) {
  switch (quality) {
    case Screen::Quality::Low:
      return {0.6f, 0, 0, 0.4f};
    case Screen::Quality::Medium:
      return {0.8f, 2, 1024, 0.7f};
    case Screen::Quality::High:
    case Screen::Quality::Automatic:
      break;
  }
  return {1.0f, 4, 2048, 1.0f};
}

QualityPolicy::Choice QualityPolicy::For(Screen::Quality quality) const {
  if (quality != Screen::Quality::Automatic) return Fixed(quality);
  Choice choice = Fixed(Screen::Quality::High);
  choice.resolutionScale = scale_;
  // Below the medium scale the frame is short of time: fewer samples and effects as well.
  if (scale_ < 0.75f) choice = {scale_, 0, 1024, 0.6f};
  return choice;
}

// A frame counts as late past a quarter more than the interval (a missed refresh shows as
// a doubled interval), as on time within a twentieth of it. Late frames are judged every
// half second; the drawing's cost follows the pixels, the square of the scale, so the scale
// drops at once to where the frames would fit (a step at least).
void QualityPolicy::FrameTook(Seconds frame, Seconds interval) {
  if (interval.value <= 0.0 || frame.value <= 0.0) return;
  const double ratio = frame.value / interval.value;
  sinceDown_ += frame.value;
  slowSum_ += ratio;
  judged_ += frame.value;
  if (++slowFrames_ >= kLeastJudgedFrames && judged_ >= kJudgedSeconds) {
    const double average = slowSum_ / slowFrames_;
    slowSum_ = 0.0;
    slowFrames_ = 0;
    judged_ = 0.0;
    if (average > 1.25 && scale_ > kLowestScale) {
      tooSlow_ = scale_;
      const float fitting = scale_ * static_cast<float>(std::sqrt(1.0 / average));
      scale_ = std::max(kLowestScale, std::min(scale_ - kStep, fitting));
      sinceDown_ = 0.0;
      onTime_ = 0.0;
      return;
    }
  }
  onTime_ = ratio < 1.05 ? onTime_ + frame.value : 0.0;
  if (onTime_ < kRoomSeconds || scale_ >= 1.0f) return;
  const float next = std::min(1.0f, scale_ + kStep);
  if (next >= tooSlow_ - 1e-4f && sinceDown_ < kHoldSeconds) return;
  scale_ = next;
  onTime_ = 0.0;
  if (sinceDown_ >= kHoldSeconds) tooSlow_ = 2.0f;
}

}  // namespace ck
