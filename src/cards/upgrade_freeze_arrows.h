#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeFreezeArrows {
  float Time = 0.0f;   // seconds an enemy hit stays slowed
  float Value = 0.0f;  // slowdown of that enemy, per cent of its speed
};

}  // namespace ck
