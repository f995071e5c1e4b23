#pragma once

namespace ck {

// One level of a shop level table. Level 0 is free; buying level L + 1 costs its price.
struct Upgrade {
  int price = 0;
  float value = 0.0f;

  Upgrade() = default;
  Upgrade(int price, float value) : price(price), value(value) {}
};

}  // namespace ck
