#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeMine {
  int Damage = 0;     // damage of a mine
  float Time = 0.0f;  // seconds between two laying cycles
  int count = 0;      // mines lying at once, at most
};

}  // namespace ck
