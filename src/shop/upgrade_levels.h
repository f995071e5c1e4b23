#pragma once

#include <string_view>
#include <vector>

#include "shop/upgrade.h"

namespace ck {

class PreferenceStore;

// The rules every level table follows: level 0 is where a track starts, the last level is
// count - 1, and a stored level is taken back into the table when a store or a shortened
// table puts it outside.
class UpgradeLevels {
 public:
  static bool AtMaximum(const std::vector<Upgrade>& table, int level);
  // The level's record; a default one outside the table.
  static Upgrade Level(const std::vector<Upgrade>& table, int level);
  static float Value(const std::vector<Upgrade>& table, int level) { return Level(table, level).value; }
  // `stored` within the table, with a warning naming `owner` and `key` when it was not.
  static int Clamp(int stored, const std::vector<Upgrade>& table, std::string_view owner, std::string_view key);
  // The stored level of `key`, clamped into the table.
  static int Read(PreferenceStore& prefs, std::string_view key, const std::vector<Upgrade>& table,
                  std::string_view owner);
};

}  // namespace ck
