/*
 * Turns text into colours by three routes: hex digits, a table of names, and a hash of a free key.
 * Parse chooses between the first two by a leading '#', so hex digits without the mark are looked
 * up as a name there, while TryFromHex takes them either way. TryFromHex and FromName report
 * failure as an empty optional; FromHex builds on the former and turns failure into a warning and
 * white.
 */
#include "platform/base/color.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/base/log.h"

namespace ck {

namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

// The size must match the number of entries: a larger one would add entries with an empty name,
// which an empty input would match as black.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<Color> Color::TryFromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  const bool shortForm = hex.size() == 3 || hex.size() == 4;
  if (!shortForm && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha keeps this 1 when the text has only three channels.
  std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
  const std::size_t width = shortForm ? 1 : 2;
  for (std::size_t i = 0; i * width < hex.size(); ++i) {
    int value = 0;
    for (std::size_t k = 0; k < width; ++k) {
      const int digit = HexDigit(hex[i * width + k]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and 15 becomes 255.
    if (shortForm) value *= 17;  // "F" stands for "FF"
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHex(std::string_view hex) {
  if (auto color = TryFromHex(hex)) return *color;
  Log::Warning("not a colour: \"" + std::string(hex) + "\"; white is used");
  return White();
}

std::optional<Color> Color::FromName(std::string_view name) {
  for (const NamedColor& named : kNamedColors) {
    if (!EqualsIgnoringCase(named.name, name)) continue;
    return Color{static_cast<float>((named.rgb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((named.rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(named.rgb & 0xFF) / 255.0f,
                 1.0f};
  }
  return std::nullopt;
}

Color Color::Distinct(std::string_view key) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : key) {
    // The cast keeps the hash equal on platforms with signed and unsigned char.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Hue from the hash, saturation 0.6, value 0.8.
  const float h = static_cast<float>(hash % 360u) / 60.0f;
  const float value = 0.8f;
  const float chroma = value * 0.6f;
  const float x = chroma * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
  const float m = value - chroma;
  float r = 0, g = 0, b = 0;
  // Each case is one 60-degree sector of the hue circle. A hash remainder of 90 gives h = 1.5,
  // chroma 0.48, x 0.24 and m 0.32, so case 1 yields (0.56, 0.8, 0.32).
  switch (static_cast<int>(h) % 6) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1.0f};
}

std::optional<Color> Color::Parse(std::string_view nameOrHex) {
  if (!nameOrHex.empty() && nameOrHex.front() == '#') return TryFromHex(nameOrHex);
  return FromName(nameOrHex);
}

}  // namespace ck
