#pragma once

#include <string>
#include <utility>

#include "platform/services/preference_store.h"

namespace ck {

// The store of a copy of the game that could not have its save (another copy holds it):
// every key reads as its default, nothing is kept, and Failure() says why from the start,
// so the window shows it instead of letting the player play on for nothing.
class RefusedPreferenceStore : public PreferenceStore {
 public:
  explicit RefusedPreferenceStore(std::string why) : why_(std::move(why)) {}

  int ReadInt(std::string_view, int defaultValue) override { return defaultValue; }
  void WriteInt(std::string_view, int) override {}
  void ClearAll() override {}
  void BeginTransaction() override {}
  void CommitTransaction() override {}
  void Flush() override {}
  void FlushSoon() override {}
  std::optional<std::string> Failure() override { return why_; }
  Values ReadAll() override { return {}; }
  bool ReplaceAll(const Values&, std::string* why) override {
    if (why) *why = why_;
    return false;
  }

 private:
  std::string why_;
};

}  // namespace ck
