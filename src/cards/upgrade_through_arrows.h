#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeThroughArrows {
  float Chance = 0.0f;       // chance of a through arrow, per cent
  float ValueDamage = 0.0f;  // its damage, per cent of the arrow's
};

}  // namespace ck
