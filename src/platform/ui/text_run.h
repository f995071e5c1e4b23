#pragma once

#include <string>

#include "platform/base/color.h"

namespace ck {

// A stretch of label text drawn in one colour. Without a colour tag in force the run takes
// the label's own colour (hasColor false; `color` then reads white).
struct TextRun {
  std::string text{};
  Color color = Color::White();
  bool hasColor = false;

  bool operator==(const TextRun&) const = default;
};

}  // namespace ck
