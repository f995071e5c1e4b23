#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeLighting {
  int Damage = 0;     // damage per strike
  float Time = 0.0f;  // seconds between two attack cycles
  int count = 0;      // strikes per cycle
};

}  // namespace ck
