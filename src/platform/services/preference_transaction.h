#pragma once

#include "platform/services/preference_store.h"

namespace ck {

// One transaction of the store for as long as it lives: every write meanwhile is kept
// together with the others or not at all.
class PreferenceTransaction {
 public:
  explicit PreferenceTransaction(PreferenceStore& store) : store_(store) { store_.BeginTransaction(); }
  ~PreferenceTransaction() { store_.CommitTransaction(); }
  PreferenceTransaction(const PreferenceTransaction&) = delete;
  PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

 private:
  PreferenceStore& store_;
};

}  // namespace ck
