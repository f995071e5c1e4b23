#pragma once

namespace ck {

// One level of a card kind's table; the values come with the tuning data.
struct UpgradeRegeneration {
  float Time = 0.0f;   // seconds between two heals
  float Value = 0.0f;  // heal, per cent of the base's maximum
};

}  // namespace ck
