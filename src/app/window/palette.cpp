#include "app/window/palette.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace ck {

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor kObjects[] = {
    {"Ground", {0.40f, 0.60f, 0.28f, 1.0f}},       {"Enemy_walker", {0.25f, 0.38f, 0.80f, 1.0f}},
    {"Enemy_runner", {0.95f, 0.62f, 0.10f, 1.0f}}, {"Enemy_brute", {0.78f, 0.16f, 0.14f, 1.0f}},
    {"Enemy_giant", {0.46f, 0.22f, 0.62f, 1.0f}},
};

struct NamedSprite {
  std::string_view name;
  SpriteStyle style;
};

constexpr NamedSprite kSprites[] = {
    {"", {Color::White(), UiShape::Rect}},  // no sprite: the tint alone
    {"button", {{0.86f, 0.52f, 0.14f, 1.0f}, UiShape::Rounded}},
    {"hit_marker", {{1.0f, 0.95f, 0.85f, 1.0f}, UiShape::Reticle}},
    {"video_marker", {{0.86f, 0.18f, 0.20f, 1.0f}, UiShape::Play}},
    {"badge", {Color::White(), UiShape::Rounded}},  // tinted per shop entry
    {"shop_row", {{0.22f, 0.24f, 0.30f, 1.0f}, UiShape::Rounded}},
    {"shop_row_selected", {{0.45f, 0.38f, 0.16f, 1.0f}, UiShape::Rounded}},
};

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Hue in [0, 1), full saturation and value scaled down.
Color FromHue(float hue, float saturation, float value) {
  const float h = hue * 6.0f;
  const float c = value * saturation;
  const float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
  const float m = value - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

glm::vec4 Palette::ForObject(std::string_view name) {
  for (const NamedColor& entry : kObjects) {
    if (entry.name == name) return ToVec(entry.color);
  }
  return ToVec(FromName(name));
}

SpriteStyle Palette::ForSprite(std::string_view name) {
  for (const NamedSprite& entry : kSprites) {
    if (entry.name == name) return entry.style;
  }
  return {FromName(name), UiShape::Rounded};
}

Color Palette::FromName(std::string_view name) {
  return FromHue(static_cast<float>(Fnv1a(name) % 360u) / 360.0f, 0.6f, 0.8f);
}

}  // namespace ck
