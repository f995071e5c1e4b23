#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ck {

// The persistent key-value store that carries progress between launches: integers by text
// key. Keys are compared byte for byte (UTF-8 as given). A read sees every write at once;
// an absent key reads as the default.
class PreferenceStore {
 public:
  // What a scene given no store uses: every key reads as its default, writes are dropped.
  static PreferenceStore& None();

  virtual ~PreferenceStore() = default;

  virtual int ReadInt(std::string_view key, int defaultValue) = 0;
  // Kept when it returns: a killed process loses no write (a power cut only the last moment
  // of them; see Flush).
  virtual void WriteInt(std::string_view key, int value) = 0;
  virtual void ClearAll() = 0;

  // The writes from here to the matching Commit are kept together or not at all, so a
  // purchase is never half kept. Pairs nest; only the outermost Commit stores. Reads inside
  // see the writes at once. PreferenceTransaction pairs them by scope.
  virtual void BeginTransaction() = 0;
  virtual void CommitTransaction() = 0;

  // Every write so far survives a power cut once this returns (the end of the program).
  virtual void Flush() = 0;
  // The same, started now; returns at once (a pause, a run's end, the window's focus lost).
  // After a failure it also tries again to store what could not be stored.
  virtual void FlushSoon() = 0;
  // Nothing while every write has been stored; else why not, as one line naming the file.
  // Reads still give what was written.
  virtual std::optional<std::string> Failure() = 0;

  // The whole store at once, to move progress to another device.
  using Values = std::map<std::string, int, std::less<>>;
  virtual Values ReadAll() = 0;
  // Makes the store hold exactly these values, in one step: on true every one of them is
  // stored for good; on false (a value the store refuses, a failed write) nothing changed,
  // and *why (when given) says why.
  virtual bool ReplaceAll(const Values& values, std::string* why) = 0;
};

}  // namespace ck
