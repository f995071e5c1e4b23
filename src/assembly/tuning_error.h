#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/one_line_text.h"

namespace ck {

// A tuning file that cannot be used: the message names the file, the JSON path and what
// was expected, on one line (a newline from the file's own text is written as "\n").
class TuningError : public std::runtime_error {
 public:
  explicit TuningError(const std::string& message) : std::runtime_error(OneLineText::Escaped(message)) {}
};

}  // namespace ck
