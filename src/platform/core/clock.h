#pragma once

#include <cstdint>

#include "platform/base/game_time.h"

namespace ck {

// The scene's time. Game time is scaled by `timeScale`; unscaled time always runs.
// During FixedUpdate, `deltaTime` reads the fixed step.
struct Clock {
  static constexpr Seconds kFixedStep{0.02};

  Seconds time;               // game time since the scene started
  Seconds unscaledTime;       // real time since the scene started
  Seconds deltaTime;          // game time of the current frame (or fixed step)
  Seconds unscaledDeltaTime;  // real time of the current frame
  Seconds fixedTime;          // game time of the last physics step
  float timeScale = 1.0f;
  std::uint64_t frame = 0;  // frames stepped so far
};

}  // namespace ck
