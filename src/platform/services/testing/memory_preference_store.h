#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/preference_store.h"

namespace ck {

// The store for tests and throwaway runs: lives in memory, starts empty.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  int ReadInt(std::string_view key, int defaultValue) override;
  void WriteInt(std::string_view key, int value) override;
  void ClearAll() override;
  Values ReadAll() override;
  bool ReplaceAll(const Values& values, std::string* why) override;

  bool HasKey(std::string_view key) const;
  std::map<std::string, int> Snapshot() const;
  // WriteInt calls so far, so a test can tell "stored nothing" from "stored the same".
  int WriteCount() const;

 private:
  std::map<std::string, int, std::less<>> values_;
  int writeCount_ = 0;
};

}  // namespace ck
