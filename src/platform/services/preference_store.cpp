#include "platform/services/preference_store.h"

namespace ck {

namespace {

class NoPreferenceStore : public PreferenceStore {
 public:
  int ReadInt(std::string_view, int defaultValue) override { return defaultValue; }
  void WriteInt(std::string_view, int) override {}
  void ClearAll() override {}
};

}  // namespace

PreferenceStore& PreferenceStore::None() {
  static NoPreferenceStore none;
  return none;
}

}  // namespace ck
