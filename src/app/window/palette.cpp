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
};

}  // namespace

SpriteStyle Palette::ForSprite(std::string_view name) {
  for (const NamedSprite& entry : kSprites) {
    if (entry.name == name) return entry.style;
  }
  return {Color::Distinct(name), UiShape::Rounded};
}

}  // namespace ck
