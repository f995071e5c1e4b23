#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/preference_store.h"

namespace ck {

// A whole preference store as a small JSON file, to carry progress to another device:
//   {"kind": "<what the file holds>", "format": 1, "values": {"Money": 120, ...}}
// Reading checks everything before anything is used: a file that is not JSON, names
// another kind or format, or holds a value that is not a 32-bit whole number (or a key
// that is empty or too long) is refused whole, with the reason.
class PreferenceSnapshot {
 public:
  static constexpr int kFormat = 1;
  static constexpr std::size_t kMaxBytes = 65536;  // a save is a few hundred bytes
  static constexpr std::size_t kMaxKeys = 1000;
  static constexpr std::size_t kMaxKeyBytes = 200;

  static std::string Write(std::string_view kind, const PreferenceStore::Values& values);
  static std::optional<PreferenceStore::Values> Read(std::string_view kind, std::string_view text, std::string* why);
};

}  // namespace ck
