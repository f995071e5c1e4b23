#pragma once

#include <functional>
#include <map>
#include <string>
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

  // The whole store at once, to move progress to another device.
  using Values = std::map<std::string, int, std::less<>>;
  virtual Values ReadAll() = 0;
  // Makes the store hold exactly these values, in one step: on true every one of them is
  // stored for good; on false (a value the store refuses, a failed write) nothing changed,
  // and *why (when given) says why.
  virtual bool ReplaceAll(const Values& values, std::string* why) = 0;
};

}  // namespace ck
