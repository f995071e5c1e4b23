#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/core/behaviour.h"
#include "platform/ui/text_run.h"

namespace ck {

enum class TextAlignment { Left, Center, Right };

// A text widget. Its text is rich text (colour tags) unless told otherwise; the renderer
// draws Runs() in its rectangle.
class Label : public Behaviour<Label> {
 public:
  const std::string& Text() const { return text_; }
  // Copied into the text it holds, whose memory a text of the same length or shorter reuses.
  void Text(std::string_view text) { text_.assign(text); }
  // The colour of text outside colour tags.
  ck::Color Color() const { return color_; }
  void Color(ck::Color color) { color_ = color; }
  float FontSize() const { return fontSize_; }
  void FontSize(float size);
  TextAlignment Alignment() const { return alignment_; }
  void Alignment(TextAlignment alignment) { alignment_ = alignment; }
  bool RichText() const { return richText_; }
  void RichText(bool rich) { richText_ = rich; }
  // Whether the label takes pointer events (and so hides widgets below it from them).
  bool RaycastTarget() const { return raycastTarget_; }
  void RaycastTarget(bool target) { raycastTarget_ = target; }

  // The text in coloured runs, with the label's colour where no tag is in force.
  std::vector<TextRun> Runs() const;

 private:
  std::string text_;
  ck::Color color_ = ck::Color::White();
  float fontSize_ = 32.0f;
  TextAlignment alignment_ = TextAlignment::Center;
  bool richText_ = true;
  bool raycastTarget_ = false;
};

}  // namespace ck
