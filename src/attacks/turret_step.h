#pragma once

namespace ck {

// The turrets' pace: a step comes in the first frame after more than 0.05 s have gathered,
// and turns by that frame's time only. A paused frame (no game time) is no step.
struct TurretStep {
  static constexpr float kSeconds = 0.05f;

  static bool Due(float& time, float frame) {
    if (frame <= 0.0f) return false;
    const bool due = time > kSeconds;
    if (due) time = 0.0f;
    time += frame;
    return due;
  }
};

}  // namespace ck
