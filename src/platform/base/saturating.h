#pragma once

#include <algorithm>
#include <climits>

namespace ck {

// Counters and balances stop at the ends of the int range instead of wrapping (a stored
// wave of 2147483647 plus a win stays 2147483647).
constexpr int SaturatingAdd(int value, long long amount) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + amount, INT_MIN, INT_MAX));
}

}  // namespace ck
