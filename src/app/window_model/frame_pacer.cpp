#include "app/window_model/frame_pacer.h"

#include <algorithm>

namespace ck {

namespace {
// With vsync on, the guard's rate above the display's.
constexpr double kVsyncGuard = 1.5;
}  // namespace

Seconds FramePacer::Interval() const {
  const double floorRate = vsync_ ? refresh_ * kVsyncGuard : refresh_;
  const double rate = cap_ > 0.0 ? std::min(cap_, floorRate) : floorRate;
  return Seconds{1.0 / rate};
}

Seconds FramePacer::SleepAfterFrame(Seconds now) {
  if (!counting_) {
    counting_ = true;
    nextStart_ = now;
    return Seconds{0.0};
  }
  const Seconds due = nextStart_ + Interval();
  if (now.value >= due.value) {
    nextStart_ = now;  // late: count afresh from now rather than hurry the next frames
    return Seconds{0.0};
  }
  nextStart_ = due;
  return due - now;
}

}  // namespace ck
