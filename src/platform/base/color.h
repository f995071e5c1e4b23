#pragma once

#include <optional>
#include <string_view>

namespace ck {

// A colour with components in [0, 1], as labels, images and particles use it.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  // The web's green (#008000), which is what a "<color=green>" tag means.
  static constexpr Color Green() { return {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out). A malformed value
  // is logged and reads white, so a typo shows up without stopping the game.
  static Color FromHex(std::string_view hex);
  static std::optional<Color> TryFromHex(std::string_view hex);
  // The web colour names ("green", "red", "white", "yellow", "orange"...), any case.
  static std::optional<Color> FromName(std::string_view name);
  // A name or a hex value, as colour tags write them.
  static std::optional<Color> Parse(std::string_view nameOrHex);
  // A saturated, mid-bright colour picked by a hash of `key`: things without a colour of
  // their own are told apart at once, and the same key looks the same on every run.
  static Color Distinct(std::string_view key);

  bool operator==(const Color&) const = default;
};

}  // namespace ck
