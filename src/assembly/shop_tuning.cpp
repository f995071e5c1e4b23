#include "assembly/shop_tuning.h"

#include <set>

namespace ck {

namespace {

QuickItemTuning ReadQuickItem(const TuningNode& node) {
  QuickItemTuning item;
  item.key = node["key"].String();
  if (item.key.empty()) node["key"].Fail("a non-empty preference key");
  for (const TuningNode& level : node["levels"].Items()) {
    item.levels.emplace_back(level["price"].IntAtLeast(0), level["value"].Float());
  }
  return item;
}

}  // namespace

QuickItemsTuning ReadQuickItems(const TuningFile& file) {
  const TuningNode root = file.Root();
  QuickItemsTuning items{ReadQuickItem(root["damage"]), ReadQuickItem(root["health"]), ReadQuickItem(root["speed"]),
                         ReadQuickItem(root["lootCoins"])};
  const std::set<std::string> keys{items.damage.key, items.health.key, items.speed.key, items.lootCoins.key};
  if (keys.size() != 4) root["lootCoins"]["key"].Fail("a key that no other quick item uses");
  return items;
}

}  // namespace ck
