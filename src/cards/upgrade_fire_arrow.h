#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeFireArrow {
  float Time = 0.0f;         // burn duration, seconds
  float ValueDamage = 0.0f;  // burn damage handed to the burn effect
};

}  // namespace ck
