#pragma once

#include <cctype>
#include <string_view>

namespace ck {

// True for "2024-05-01T12:34:56.789Z": digits where the pattern has 'd', the rest as is.
inline bool IsUtcTimestamp(std::string_view text) {
  constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:dd.dddZ";
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return false;
  }
  return true;
}

}  // namespace ck
