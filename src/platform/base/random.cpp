#include "platform/base/random.h"

#include <algorithm>

namespace ck {

namespace {

constexpr int kFloatBits = 24;  // a float's significand: every step is representable
constexpr double kFloatSteps = double((uint64_t{1} << kFloatBits) - 1);

}  // namespace

Random::Random(uint64_t seed) : engine_(seed) {}

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
  // Rejecting the short top slice of the 64-bit range keeps every value equally likely.
  const uint64_t rejectBelow = (0 - span) % span;
  uint64_t draw = engine_();
  while (draw < rejectBelow) draw = engine_();
  return int(int64_t(minInclusive) + int64_t(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  const float value = minInclusive + (maxInclusive - minInclusive) * t;
  // Rounding in the line above may step a hair past a bound.
  return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() {
  const uint64_t step = engine_() >> (64 - kFloatBits);
  return float(double(step) / kFloatSteps);
}

}  // namespace ck
