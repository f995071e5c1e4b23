#pragma once

#include <compare>

// Durations and instants of scene time as a type of their own, so seconds never mix with
// frames or other numbers: `co_await Wait{0.5_s}`, `Wait{Seconds{renegTime}}`. Tuning
// values stay plain floats in the components; they become Seconds where they meet the
// engine's time.
namespace ck {

struct Seconds {
  double value = 0.0;

  constexpr Seconds() = default;
  constexpr explicit Seconds(double seconds) : value(seconds) {}

  constexpr Seconds operator+(Seconds other) const { return Seconds{value + other.value}; }
  constexpr Seconds operator-(Seconds other) const { return Seconds{value - other.value}; }
  constexpr Seconds operator-() const { return Seconds{-value}; }
  constexpr Seconds operator*(double factor) const { return Seconds{value * factor}; }
  constexpr Seconds operator/(double divisor) const { return Seconds{value / divisor}; }
  constexpr double operator/(Seconds other) const { return value / other.value; }  // how many times
  constexpr Seconds& operator+=(Seconds other) {
    value += other.value;
    return *this;
  }
  constexpr Seconds& operator-=(Seconds other) {
    value -= other.value;
    return *this;
  }
  constexpr auto operator<=>(const Seconds&) const = default;
};

constexpr Seconds operator*(double factor, Seconds seconds) { return seconds * factor; }

inline namespace literals {
constexpr Seconds operator""_s(long double seconds) { return Seconds{static_cast<double>(seconds)}; }
constexpr Seconds operator""_s(unsigned long long seconds) { return Seconds{static_cast<double>(seconds)}; }
constexpr Seconds operator""_ms(unsigned long long ms) { return Seconds{static_cast<double>(ms) / 1000.0}; }
}  // namespace literals

}  // namespace ck
