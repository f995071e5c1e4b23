#pragma once

#include <string_view>

namespace ck {

// The persistent key-value store that carries progress between launches: integers by text
// key. Keys are compared byte for byte (UTF-8 as given). It cannot fail as far as the game
// is concerned: an absent key reads as the default.
class PreferenceStore {
 public:
  // What a scene given no store uses: every key reads as its default, writes are dropped.
  static PreferenceStore& None();

  virtual ~PreferenceStore() = default;

  virtual int ReadInt(std::string_view key, int defaultValue) = 0;
  // Stored for good when it returns.
  virtual void WriteInt(std::string_view key, int value) = 0;
  virtual void ClearAll() = 0;
};

}  // namespace ck
