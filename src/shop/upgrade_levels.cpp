/*
 * Compares a level with the size of its table to find the maximum, fetch a record or bring a
 * stored number back into range.
 */
#include "shop/upgrade_levels.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/services/preference_store.h"

namespace ck {

bool UpgradeLevels::AtMaximum(const std::vector<Upgrade>& table, int level) {
  // With 15 levels, level 14 is the maximum; an empty table is at its maximum from level 0.
  return level + 1 >= static_cast<int>(table.size());
}

Upgrade UpgradeLevels::Level(const std::vector<Upgrade>& table, int level) {
  if (level < 0 || level >= static_cast<int>(table.size())) return Upgrade{};
  return table[static_cast<std::size_t>(level)];
}

int UpgradeLevels::Clamp(int stored, const std::vector<Upgrade>& table, std::string_view owner, std::string_view key) {
  // An empty table would give -1, below the lower bound std::clamp is passed. With 15 levels, a
  // stored 20 becomes 14 and -3 becomes 0.
  const int last = std::max(static_cast<int>(table.size()) - 1, 0);
  const int level = std::clamp(stored, 0, last);
  if (level != stored) {
    Log::Warning(std::string(owner) + " \"" + std::string(key) + "\": stored level " + NumberText::Int(stored) +
                 " is outside its table; level " + NumberText::Int(level) + " is used");
  }
  return level;
}

int UpgradeLevels::Read(PreferenceStore& prefs, std::string_view key, const std::vector<Upgrade>& table,
                        std::string_view owner) {
  return Clamp(prefs.ReadInt(key, 0), table, owner, key);
}

}  // namespace ck
