/*
 * Sits in front of another preference store and filters what comes out of it by per-key ranges.
 * Single reads fall back to the default, bulk replacement is checked before it is passed on, and
 * the other calls, WriteInt and ReadAll among them, go straight through unchecked. The wrapped
 * store is held by reference, so it must outlive this object.
 */
#include "platform/services/checked_preference_store.h"

#include <utility>

#include "platform/base/log.h"

namespace ck {

CheckedPreferenceStore::CheckedPreferenceStore(PreferenceStore& stored, Ranges ranges)
    : stored_(stored), ranges_(std::move(ranges)) {}

int CheckedPreferenceStore::ReadInt(std::string_view key, int defaultValue) {
  const int value = stored_.ReadInt(key, defaultValue);
  const auto range = ranges_.find(key);
  // Both bounds are allowed values: with a range of 0 to 1, a stored 1 is returned and a stored 2
  // falls through to the default.
  if (range == ranges_.end() || (value >= range->second.minimum && value <= range->second.maximum)) return value;
  // emplace reports true just for the first insertion of a key, which limits the warning to one
  // per key.
  if (reportedKeys_.emplace(key).second) {
    Log::Warning("preference store: \"" + std::string(key) + "\" holds " + std::to_string(value) + ", outside " +
                 std::to_string(range->second.minimum) + " to " + std::to_string(range->second.maximum) + "; read as " +
                 std::to_string(defaultValue) + " until the game stores it again");
  }
  return defaultValue;
}

void CheckedPreferenceStore::WriteInt(std::string_view key, int value) { stored_.WriteInt(key, value); }

void CheckedPreferenceStore::ClearAll() { stored_.ClearAll(); }

void CheckedPreferenceStore::BeginTransaction() { stored_.BeginTransaction(); }

void CheckedPreferenceStore::CommitTransaction() { stored_.CommitTransaction(); }

void CheckedPreferenceStore::Flush() { stored_.Flush(); }

void CheckedPreferenceStore::FlushSoon() { stored_.FlushSoon(); }

std::optional<std::string> CheckedPreferenceStore::Failure() { return stored_.Failure(); }

PreferenceStore::Values CheckedPreferenceStore::ReadAll() { return stored_.ReadAll(); }

bool CheckedPreferenceStore::ReplaceAll(const Values& values, std::string* why) {
  // The whole set is checked before the first write, so a refusal leaves the wrapped store as it
  // was.
  for (const auto& [key, value] : values) {
    const auto range = ranges_.find(key);
    if (range == ranges_.end() || (value >= range->second.minimum && value <= range->second.maximum)) continue;
    if (why) {
      *why = "\"" + key + "\" = " + std::to_string(value) + " is outside " + std::to_string(range->second.minimum) +
             " to " + std::to_string(range->second.maximum);
    }
    return false;
  }
  return stored_.ReplaceAll(values, why);
}

}  // namespace ck
