#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/preference_store.h"

namespace ck {

// Reads through another store and holds each key to the values it can mean (a level is
// never negative, a flag is 0 or 1). A stored value outside its key's range reads as the
// default, with one warning per key; the row itself is left for the game's next write of
// the key to correct. Keys without a range read as they are stored.
class CheckedPreferenceStore : public PreferenceStore {
 public:
  struct Range {
    int minimum;
    int maximum;
  };
  using Ranges = std::map<std::string, Range, std::less<>>;

  CheckedPreferenceStore(PreferenceStore& stored, Ranges ranges);

  int ReadInt(std::string_view key, int defaultValue) override;
  void WriteInt(std::string_view key, int value) override;
  void ClearAll() override;
  void BeginTransaction() override;
  void CommitTransaction() override;
  void Flush() override;
  void FlushSoon() override;
  std::optional<std::string> Failure() override;
  Values ReadAll() override;
  // Refuses the whole set when one value lies outside its key's range.
  bool ReplaceAll(const Values& values, std::string* why) override;

 private:
  PreferenceStore& stored_;
  Ranges ranges_;
  std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace ck
