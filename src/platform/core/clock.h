#pragma once

#include <cstdint>

namespace ck {

// The scene's time. Game time is scaled by `timeScale`; unscaled time always runs.
// During FixedUpdate, `deltaTime` reads the fixed step.
struct Clock {
  static constexpr double kFixedStep = 0.02;

  double time = 0.0;               // game time since the scene started
  double unscaledTime = 0.0;       // real time since the scene started
  double deltaTime = 0.0;          // game time of the current frame (or fixed step)
  double unscaledDeltaTime = 0.0;  // real time of the current frame
  double fixedTime = 0.0;          // game time of the last physics step
  float timeScale = 1.0f;
  std::uint64_t frame = 0;         // frames stepped so far
};

}  // namespace ck
