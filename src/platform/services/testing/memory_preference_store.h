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
  void BeginTransaction() override;
  void CommitTransaction() override;
  void Flush() override;
  void FlushSoon() override;
  std::optional<std::string> Failure() override;
  Values ReadAll() override;
  bool ReplaceAll(const Values& values, std::string* why) override;

  bool HasKey(std::string_view key) const;
  std::map<std::string, int> Snapshot() const;
  // WriteInt calls so far, so a test can tell "stored nothing" from "stored the same".
  int WriteCount() const;
  // Transactions begun and not yet committed (nested ones count), and requested flushes.
  int OpenTransactions() const;
  int Flushes() const;
  // From now on Failure() gives this (nothing: stored again), as a real store's would.
  void Fail(std::optional<std::string> why);

 private:
  std::map<std::string, int, std::less<>> values_;
  int writeCount_ = 0;
  int openTransactions_ = 0;
  int flushes_ = 0;
  std::optional<std::string> failure_;
};

}  // namespace ck
