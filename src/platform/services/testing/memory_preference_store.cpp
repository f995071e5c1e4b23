/*
 * Keeps preferences in a map that writes change at once, while transactions, flushes and failures
 * are just counters and a settable message that touch no stored value.
 */
#include "platform/services/testing/memory_preference_store.h"

#include <utility>

namespace ck {

int MemoryPreferenceStore::ReadInt(std::string_view key, int defaultValue) {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void MemoryPreferenceStore::WriteInt(std::string_view key, int value) {
  // Counted before the lookup, so writing 5 over 5 still adds one; ClearAll and ReplaceAll leave
  // the count alone.
  ++writeCount_;
  const auto found = values_.find(key);
  // The lookup works on the view itself; a std::string is built only when the key is new.
  if (found == values_.end())
    values_.emplace(std::string(key), value);
  else
    found->second = value;
}

void MemoryPreferenceStore::ClearAll() { values_.clear(); }

void MemoryPreferenceStore::BeginTransaction() { ++openTransactions_; }

void MemoryPreferenceStore::CommitTransaction() {
  // A commit with nothing open is ignored, so the count stays at 0 instead of reaching -1.
  if (openTransactions_ > 0) --openTransactions_;
}

void MemoryPreferenceStore::Flush() { ++flushes_; }

void MemoryPreferenceStore::FlushSoon() { ++flushes_; }

std::optional<std::string> MemoryPreferenceStore::Failure() { return failure_; }

PreferenceStore::Values MemoryPreferenceStore::ReadAll() { return values_; }

// Succeeds even while Fail has set a message, and leaves the caller's error string untouched.
bool MemoryPreferenceStore::ReplaceAll(const Values& values, std::string* /*why*/) {
  values_ = values;
  return true;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::map<std::string, int> MemoryPreferenceStore::Snapshot() const {
  return std::map<std::string, int>(values_.begin(), values_.end());
}

int MemoryPreferenceStore::WriteCount() const { return writeCount_; }

int MemoryPreferenceStore::OpenTransactions() const { return openTransactions_; }

int MemoryPreferenceStore::Flushes() const { return flushes_; }

void MemoryPreferenceStore::Fail(std::optional<std::string> why) { failure_ = std::move(why); }

}  // namespace ck
