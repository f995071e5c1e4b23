/*
 * Turns a label's text into coloured runs; with rich text off the whole text, tags included, is
 * one run in the label's colour.
 */
#include "platform/ui/label.h"

#include <algorithm>

#include "platform/ui/rich_text.h"

namespace ck {

void Label::FontSize(float size) { fontSize_ = std::max(size, 1.0f); }

std::vector<TextRun> Label::Runs() const {
  if (!richText_) return {TextRun{text_, color_, false}};
  std::vector<TextRun> runs = RichText::Parse(text_);
  for (TextRun& run : runs) {
    if (!run.hasColor) run.color = color_;
  }
  return runs;
}

}  // namespace ck
