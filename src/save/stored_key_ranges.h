#pragma once

#include "platform/services/checked_preference_store.h"

namespace ck {

// What each stored key of the game can hold, in one place: the wave number and the
// counters from 0 up, the shop's level indices from 0 up, flags 0 or 1 (only 1 counts as
// set, so anything else reads as unset), the coin balance any value (it may go below 0).
// The quick items' keys come with the tuning; their levels are clamped to their tables.
class StoredKeyRanges {
 public:
  static CheckedPreferenceStore::Ranges Table();
};

}  // namespace ck
