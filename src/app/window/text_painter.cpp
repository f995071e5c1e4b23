/*
 * Places coloured text in a box and draws it as textured quads. Draw has Pieces split the runs
 * into lines of cached textures, wraps and splits again when a line is too wide, then aligns the
 * lines one by one and passes them to DrawLine. The pieces point into the cache, so they are built
 * and used within one Draw call, before the cache's EndFrame can erase anything. Coordinates are
 * pixels with y pointing up, so lines go down by subtracting.
 */
#include "app/window/text_painter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/window/text_cache.h"
#include "app/window/ui_renderer.h"
#include "platform/ui/text_wrap.h"

namespace ck {

namespace {
// Relative luminance below which a dark drop shadow would vanish into the text: such text
// (the win caption's web green, say) is ringed with light instead, so it reads on the dark
// veils and panels as well as on the sky.
constexpr float kDarkText = 0.2f;

float Linear(float component) { return std::pow(component, 2.2f); }

// The weights apply to linear light, hence the 2.2 power first. Green at 128 of 255 gives about
// 0.157 and counts as dark; pure red gives 0.2126 and just does not.
bool IsDark(const Color& color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b) < kDarkText;
}
}  // namespace

// At least one digit is needed, so "" and "+" are no numbers, while "x3" is. Any other character,
// a line break included, settles it at once.
bool TextPainter::IsNumber(const std::vector<TextRun>& runs) {
  bool digit = false;
  for (const TextRun& run : runs) {
    for (const char c : run.text) {
      if (c >= '0' && c <= '9') {
        digit = true;
      } else if (c != ' ' && c != '+' && c != '-' && c != '/' && c != '%' && c != '.' && c != ',' && c != 'x') {
        return false;
      }
    }
  }
  return digit;
}

void TextPainter::Draw(const std::vector<TextRun>& runs, float pixelSize, const ScreenRect& rect,
                       TextAlignment alignment, float alpha, bool display) {
  // Fully transparent text stops here, before anything is rendered into the cache for it.
  if (!cache_.HasFont() || pixelSize < 1.0f || alpha <= 0.0f) return;
  std::vector<Line> lines = Pieces(runs, pixelSize, alpha, display);
  const float lineHeight = static_cast<float>(cache_.LineHeight(pixelSize, display));
  // A line wider than a box of two lines or more breaks at spaces rather than spilling
  // over; a one-line box keeps its line, so it never runs into the line below it.
  const float maxWidth = rect.Size().x;
  if (maxWidth > 0.0f && rect.Size().y >= 2.0f * lineHeight && Widest(lines) > maxWidth + 1.0f) {
    const auto measure = [this, pixelSize, display](std::string_view text) {
      return cache_.Width(text, pixelSize, display);
    };
    // The wrapped runs are a temporary; that works because pieces keep texture pointers and no
    // text.
    lines = Pieces(TextWrap::Wrap(runs, maxWidth, measure), pixelSize, alpha, display);
  }
  // Three lines of 20 around y = 100 start at 130, then 110 and 90. Rounding puts texels on whole
  // pixels, which keeps glyphs sharp, and whole line heights keep the later tops whole.
  float top = std::round(rect.Center().y + lineHeight * static_cast<float>(lines.size()) / 2.0f);
  for (const Line& line : lines) {
    float width = 0.0f;
    for (const Piece& piece : line) width += static_cast<float>(piece.texture->width);
    float left = rect.min.x;
    if (alignment == TextAlignment::Center) left = rect.Center().x - width / 2.0f;
    if (alignment == TextAlignment::Right) left = rect.max.x - width;
    DrawLine(line, std::round(left), top, pixelSize);
    top -= lineHeight;
  }
}

float TextPainter::Widest(const std::vector<Line>& lines) {
  float widest = 0.0f;
  for (const Line& line : lines) {
    float width = 0.0f;
    for (const Piece& piece : line) width += static_cast<float>(piece.texture->width);
    widest = std::max(widest, width);
  }
  return widest;
}

// Runs follow one another on the same line until a '\n'. Empty parts add no piece but their line
// stays, so "a\n\nb" gives three lines with a blank one between.
std::vector<TextPainter::Line> TextPainter::Pieces(const std::vector<TextRun>& runs, float pixelSize, float alpha,
                                                   bool display) {
  std::vector<Line> lines(1);
  for (const TextRun& run : runs) {
    std::string_view rest = run.text;
    for (;;) {
      const std::size_t end = rest.find('\n');
      const std::string_view part = rest.substr(0, end);
      if (!part.empty()) {
        // A null texture is dropped here, which lets Draw, Widest and DrawLine use the pointers
        // unchecked.
        if (const TextTexture* texture = cache_.Get(part, pixelSize, run.color, display)) {
          lines.back().push_back({texture, run.color.a * alpha, IsDark(run.color)});
        }
      }
      if (end == std::string_view::npos) break;
      lines.emplace_back();
      // Skips the break itself. Text ending in '\n' leaves an empty rest and so ends with an empty
      // line.
      rest.remove_prefix(end + 1);
    }
  }
  return lines;
}

void TextPainter::DrawLine(const Line& line, float left, float top, float pixelSize) {
  // The offset grows with the text, at least one pixel: 1 at size 18, 2 at size 36.
  const float shadow = std::max(1.0f, std::round(pixelSize / 18.0f));
  float x = left;
  for (const Piece& piece : line) {
    const TextTexture& texture = *piece.texture;
    // The box hangs down from the line's top, so pieces of unequal height share their upper edge.
    const ScreenRect box{{x, top - static_cast<float>(texture.height)}, {x + static_cast<float>(texture.width), top}};
    if (texture.texture) {
      if (piece.dark) {
        DrawHalo(box, texture.texture, shadow, piece.alpha);
      } else {
        // Moved right and down, and drawn before the glyphs so that they cover it.
        const ScreenRect under{box.min + glm::vec2(shadow, -shadow), box.max + glm::vec2(shadow, -shadow)};
        ui_.Silhouette(under, texture.texture, Color{0.0f, 0.0f, 0.0f, 0.55f * piece.alpha});
      }
      // White leaves the texture's own colour unchanged, since the run's colour was rendered into
      // it.
      ui_.Texture(box, texture.texture, Color{1.0f, 1.0f, 1.0f, piece.alpha});
    }
    // Runs without a picture, such as spaces, still take up their width.
    x += static_cast<float>(texture.width);
  }
}

// Eight shifted copies form the ring. The diagonal is about width / sqrt(2), so corners lie about
// as far out as the sides: width 3 gives 2.
void TextPainter::DrawHalo(const ScreenRect& box, unsigned int texture, float width, float alpha) {
  const float diagonal = std::round(width * 0.7f);
  for (const glm::vec2 offset : {glm::vec2(width, 0.0f), glm::vec2(-width, 0.0f), glm::vec2(0.0f, width),
                                 glm::vec2(0.0f, -width), glm::vec2(diagonal, diagonal), glm::vec2(-diagonal, diagonal),
                                 glm::vec2(diagonal, -diagonal), glm::vec2(-diagonal, -diagonal)}) {
    // Where copies overlap the light builds up: two at 0.45 cover 1 - 0.55 x 0.55, about 0.70.
    ui_.Silhouette({box.min + offset, box.max + offset}, texture, Color{1.0f, 1.0f, 1.0f, 0.45f * alpha});
  }
}

}  // namespace ck
