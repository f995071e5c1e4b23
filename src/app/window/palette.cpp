/*
 * Looks a sprite name up in a small fixed table for its colour and shape; a name without an entry
 * gets a rounded shape in a colour derived from the name.
 */
#include "app/window/palette.h"

namespace ck {

namespace {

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

}  // namespace

SpriteStyle Palette::ForSprite(std::string_view name) {
  // Names must match exactly, and the first matching entry wins.
  for (const NamedSprite& entry : kSprites) {
    if (entry.name == name) return entry.style;
  }
  return {Color::Distinct(name), UiShape::Rounded};
}

}  // namespace ck
