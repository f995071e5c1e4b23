/*
 * Rewrites text byte by byte so that line breaks and other ASCII control characters show as
 * escapes.
 */
#include "platform/base/one_line_text.h"

#include <cstdio>

namespace ck {

namespace {

void Append(std::string& out, char c, bool quoted) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '"':
    case '\\':
      if (quoted) out += '\\';
      out += c;
      return;
    default:
      break;
  }
  // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the < 0x20 test
  // without this cast.
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7f) {
    // Room for four characters and the terminator: 0x1b becomes \x1b.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
    return;
  }
  out += c;
}

}  // namespace

std::string OneLineText::Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) Append(out, c, false);
  return out;
}

std::string OneLineText::Quoted(std::string_view text) {
  std::string out = "\"";
  out.reserve(text.size() + 2);
  for (char c : text) Append(out, c, true);
  return out + "\"";
}

}  // namespace ck
