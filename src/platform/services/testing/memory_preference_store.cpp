#include "platform/services/testing/memory_preference_store.h"

namespace ck {

int MemoryPreferenceStore::ReadInt(std::string_view key, int defaultValue) {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void MemoryPreferenceStore::WriteInt(std::string_view key, int value) {
  ++writeCount_;
  const auto found = values_.find(key);
  if (found == values_.end())
    values_.emplace(std::string(key), value);
  else
    found->second = value;
}

void MemoryPreferenceStore::ClearAll() { values_.clear(); }

PreferenceStore::Values MemoryPreferenceStore::ReadAll() { return values_; }

bool MemoryPreferenceStore::ReplaceAll(const Values& values, std::string* /*why*/) {
  values_ = values;
  return true;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::map<std::string, int> MemoryPreferenceStore::Snapshot() const {
  return std::map<std::string, int>(values_.begin(), values_.end());
}

int MemoryPreferenceStore::WriteCount() const { return writeCount_; }

}  // namespace ck
