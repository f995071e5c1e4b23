#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeFragmentsArrows {
  int Count = 0;             // fragments per hit
  float ValueDamage = 0.0f;  // fragment damage, per cent of the arrow's
};

}  // namespace ck
