#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeMaxHP {
  float Value = 0.0f;  // rise of the base's maximum, per cent
};

}  // namespace ck
