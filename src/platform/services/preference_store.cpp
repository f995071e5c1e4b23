/*
 * A store without state behind one shared object: transactions and flushes need no pairing or
 * order here, since no call changes what a later one returns.
 */
#include "platform/services/preference_store.h"

namespace ck {

namespace {

class NoPreferenceStore : public PreferenceStore {
 public:
  int ReadInt(std::string_view, int defaultValue) override { return defaultValue; }
  void WriteInt(std::string_view, int) override {}
  void ClearAll() override {}
  void BeginTransaction() override {}
  void CommitTransaction() override {}
  void Flush() override {}
  void FlushSoon() override {}
  std::optional<std::string> Failure() override { return std::nullopt; }
  Values ReadAll() override { return {}; }
  // Fails even for an empty map, so the caller is told that nothing was stored.
  bool ReplaceAll(const Values&, std::string* why) override {
    if (why) *why = "there is no store to keep it in";
    return false;
  }
};

}  // namespace

PreferenceStore& PreferenceStore::None() {
  static NoPreferenceStore none;
  return none;
}

}  // namespace ck
