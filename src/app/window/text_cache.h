#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "app/window_model/text_key.h"
#include "platform/base/color.h"

namespace ck {

// A rendered run of text on the GPU. Texture 0 when there is nothing to draw (only
// spaces), while the size still counts for layout.
struct TextTexture {
  unsigned int texture = 0;
  int width = 0;
  int height = 0;
};

// Label text rendered with SDL_ttf into textures, in the body font or the display font (of
// titles and numbers), kept by text, font, pixel size and colour,
// so a steady frame renders nothing. Textures no frame asked for in a while (an old coin
// count, the sizes a label passed through while popping in) are let go.
//
// Without the body font's file the cache logs once and draws no text; the game stays
// playable. Without the display font, titles and numbers take the body font.
class TextCache {
 public:
  TextCache(const std::string& fontPath, const std::string& displayFontPath);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool HasFont() const { return fonts_[0] != nullptr; }
  // The run's texture at a pixel size, rendered on first use. Null without a font or for
  // a size below one pixel.
  const TextTexture* Get(std::string_view text, float pixelSize, Color color, bool display = false);
  // The width of a run at a pixel size, without rendering it.
  float Width(std::string_view text, float pixelSize, bool display = false);
  // The distance between baselines of consecutive lines.
  int LineHeight(float pixelSize, bool display = false);
  // Whether the display font can show this text (it has Latin letters, digits and signs).
  static bool DisplayCanShow(std::string_view text);
  // Ends a frame: forgets textures that were not used for a while.
  void EndFrame();
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    TextTexture texture;
    long long lastUsed = 0;
  };

  bool UseSize(int pixelSize, bool display);
  TTF_Font* FontFor(bool display) const { return display && fonts_[1] ? fonts_[1] : fonts_[0]; }
  TextTexture Render(const TextKey& key);

  bool ttfStarted_ = false;
  TTF_Font* fonts_[2]{};  // the body font, the display font
  int fontSizes_[2]{};
  std::unordered_map<TextKey, Entry, TextKeyHash> entries_;
  long long frame_ = 0;
};

}  // namespace ck
