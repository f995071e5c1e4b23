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
  static constexpr Seconds kHold{1.2};

  // `shown` tells the screens shown now apart; true while the player should wait.
  bool Hold(std::uint64_t shown, Seconds frame) {
    if (shown != shown_) {
      shown_ = shown;
      left_ = kHold;
    }
    left_ = Seconds{std::max(0.0, left_.value - frame.value)};
    return left_.value > 0.0;
  }

 private:
  std::uint64_t shown_ = 0;
  Seconds left_{0.0};
};

}  // namespace ck
