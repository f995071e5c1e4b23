#pragma once

#include <string>
#include <vector>

#include "assembly/tuning_file.h"
#include "shop/upgrade.h"

namespace ck {

// The shop's tables: quick_items.json, the four upgrades on the menu.

struct QuickItemTuning {
  std::string key;  // the item's preference key
  std::vector<Upgrade> levels;
};

struct QuickItemsTuning {
  QuickItemTuning damage;
  QuickItemTuning health;
  QuickItemTuning speed;
  QuickItemTuning lootCoins;
};

QuickItemsTuning ReadQuickItems(const TuningFile& file);

}  // namespace ck
