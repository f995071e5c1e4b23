#pragma once

#include <vector>

#include "platform/base/screen_rect.h"
#include "platform/ui/label.h"
#include "platform/ui/text_run.h"

namespace ck {

class TextCache;
class UiRenderer;
struct TextTexture;

// Lays out coloured runs in a rectangle and draws them from the text cache: lines break
// at '\n' and, where a line is wider than a rectangle tall enough for two, at spaces;
// each line is aligned on its own, the block is centred vertically, and a soft shadow
// under the glyphs keeps text readable over the battlefield.
class TextPainter {
 public:
  TextPainter(UiRenderer& ui, TextCache& cache) : ui_(ui), cache_(cache) {}

  // Whether the text is a figure (a count, a balance, "12/30", "+25", "3 %"): such text is
  // set in the display font.
  static bool IsNumber(const std::vector<TextRun>& runs);
  // `alpha` multiplies every run's own alpha; `display` sets it in the display font.
  void Draw(const std::vector<TextRun>& runs, float pixelSize, const ScreenRect& rect, TextAlignment alignment,
            float alpha, bool display = false);

 private:
  struct Piece {
    const TextTexture* texture = nullptr;
    float alpha = 1.0f;
    bool dark = false;  // drawn with a light halo instead of a dark shadow
  };
  using Line = std::vector<Piece>;

  static float Widest(const std::vector<Line>& lines);
  std::vector<Line> Pieces(const std::vector<TextRun>& runs, float pixelSize, float alpha, bool display);
  void DrawLine(const Line& line, float left, float top, float pixelSize);
  void DrawHalo(const ScreenRect& box, unsigned int texture, float width, float alpha);

  UiRenderer& ui_;
  TextCache& cache_;
};

}  // namespace ck
