#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/ui/text_run.h"

namespace ck {

// Breaks coloured runs into lines no wider than a label's rectangle, at spaces: the
// renderer draws with the font's own widths, a layout check with an estimate.
class TextWrap {
 public:
  using Measure = std::function<float(std::string_view)>;

  // The runs with the spaces where a line breaks turned into '\n'. Breaks already in the
  // text stay; a word wider than the line stays whole on a line of its own.
  static std::vector<TextRun> Wrap(const std::vector<TextRun>& runs, float maxWidth, const Measure& width);
};

}  // namespace ck
