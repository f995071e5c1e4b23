#pragma once

// Durations of game time as a type of their own, so seconds never mix with frames:
// `co_await Wait{0.5_s}`.
namespace ck {

struct Seconds {
  double value = 0.0;

  constexpr Seconds() = default;
  constexpr explicit Seconds(double seconds) : value(seconds) {}

  constexpr Seconds operator+(Seconds other) const { return Seconds{value + other.value}; }
  constexpr Seconds operator-(Seconds other) const { return Seconds{value - other.value}; }
  constexpr Seconds operator*(double factor) const { return Seconds{value * factor}; }
  constexpr Seconds operator/(double divisor) const { return Seconds{value / divisor}; }
  constexpr auto operator<=>(const Seconds&) const = default;
};

inline namespace literals {
constexpr Seconds operator""_s(long double seconds) { return Seconds{static_cast<double>(seconds)}; }
constexpr Seconds operator""_s(unsigned long long seconds) { return Seconds{static_cast<double>(seconds)}; }
constexpr Seconds operator""_ms(unsigned long long ms) { return Seconds{static_cast<double>(ms) / 1000.0}; }
}  // namespace literals

}  // namespace ck
