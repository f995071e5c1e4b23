#pragma once

#include <cstdint>
#include <random>

namespace ck {

// One seeded generator. The engine is the standard 64-bit Mersenne Twister, whose output
// the standard fixes; the mapping to ranges is our own (the standard distributions differ
// between libraries), so a seed replays the same run on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0);

  void Seed(uint64_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform between the bounds, both included (also when given in reverse order).
  float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both included.
  float Value();

 private:
  std::mt19937_64 engine_;
};

}  // namespace ck
