#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeBallLighting {
  int Damage = 0;     // damage of a ball
  float Time = 0.0f;  // seconds between two balls
  int count = 0;      // strikes of each ball
};

}  // namespace ck
