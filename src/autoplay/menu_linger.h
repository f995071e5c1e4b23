#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/game_time.h"

namespace ck {

// The built-in player in the window is a demonstration to watch: on every change of what
// is shown (a menu opening, the earnings coming up, the shop) it waits a moment before
// pressing on, so a person (or a screenshot of that screen) sees it.
class MenuLinger {
 public:
  // A little more than a screenshot of a screen waits for it to settle.
  static constexpr Seconds kHold{0.8};

  // `shown` tells the menus shown now apart (0: none, the run alone); true while the
  // player should wait.
  bool Hold(std::uint64_t shown, Seconds frame) {
    if (shown != shown_) {
      shown_ = shown;
      left_ = shown != 0 ? kHold : Seconds{0.0};
    }
    left_ = Seconds{std::max(0.0, left_.value - frame.value)};
    return left_.value > 0.0;
  }

 private:
  std::uint64_t shown_ = 0;
  Seconds left_{0.0};
};

}  // namespace ck
