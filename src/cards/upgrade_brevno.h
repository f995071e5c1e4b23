#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeBrevno {
  int Damage = 0;     // damage of a log
  float Time = 0.0f;  // seconds between two logs
};

}  // namespace ck
