/*
 * Keeps holders as a set in a vector, compared by address and not dereferenced, so one Release
 * undoes any number of Place calls by the same holder.
 */
#include "platform/core/clock_holds.h"

#include <algorithm>

namespace ck {

void ClockHolds::Place(const void* holder) {
  if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) holders_.push_back(holder);
}

void ClockHolds::Release(const void* holder) { std::erase(holders_, holder); }

}  // namespace ck
