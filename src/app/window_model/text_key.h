#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/color.h"

namespace ck {

// What a rendered text texture depends on: the text, the pixel size and the colour's red,
// green and blue at 8 bits. Alpha is left out, as the renderer applies it when drawing,
// so a label that fades in reuses one texture instead of rendering one per frame.
struct TextKey {
  std::string text;
  int pixelSize = 0;
  std::uint32_t rgb = 0;  // 0xRRGGBB
  bool display = false;   // in the display font (titles and numbers) rather than the body font

  static TextKey For(std::string_view text, float pixelSize, Color color, bool display = false) {
    return {std::string(text), PixelSize(pixelSize), PackRgb(color), display};
  }

  // Whole pixels, as the font rasteriser takes them.
  static int PixelSize(float pixels) { return std::isfinite(pixels) ? static_cast<int>(std::lround(pixels)) : 0; }

  static std::uint32_t PackRgb(Color color) {
    return (Channel(color.r) << 16) | (Channel(color.g) << 8) | Channel(color.b);
  }

  static std::uint32_t Channel(float value) {
    const float clamped = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    return static_cast<std::uint32_t>(std::lround(clamped * 255.0f));
  }

  bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
  std::size_t operator()(const TextKey& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    hash ^= std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(key.pixelSize) << 33) |
                                       (static_cast<std::uint64_t>(key.display) << 32) | key.rgb) +
            0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
  }
};

}  // namespace ck
