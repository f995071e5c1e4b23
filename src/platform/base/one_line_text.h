#pragma once

#include <string>
#include <string_view>

namespace ck {

// Outside text (a file's value, an argument, a path) put into a message, so the message
// stays one line whatever the text holds: control characters are written as escapes
// (\n, \r, \t, \x1b) and, in quotes, so are the quote and the backslash.
class OneLineText {
 public:
  static std::string Escaped(std::string_view text);
  // "text" with its quotes and backslashes escaped too.
  static std::string Quoted(std::string_view text);
};

}  // namespace ck
