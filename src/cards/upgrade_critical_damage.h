#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeCriticalDamage {
  float Chance = 0.0f;       // chance of a critical hit, per cent
  float ValueDamage = 0.0f;  // damage multiplier of a critical hit
};

}  // namespace ck
