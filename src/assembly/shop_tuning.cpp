#include "assembly/shop_tuning.h"

#include <set>

namespace ck {

namespace {

constexpr IntRange kLevels{1, 1000, "levels of a quick item"};
constexpr IntRange kPrice{0, 1000000000, "coins"};
constexpr FloatRange kDamage{0.001f, 1e6f, "damage of an arrow"};
constexpr FloatRange kHealth{1.0f, 1e6f, "the base's hit points"};
constexpr FloatRange kSpeed{0.0f, 10.0f, "added to the crossbow's pace of fire, where 1 is its own pace"};
constexpr FloatRange kLootCoins{0.0f, 100.0f, "a factor on the coins of a kill"};

QuickItemTuning ReadQuickItem(const TuningNode& node, const FloatRange& value) {
  QuickItemTuning item;
  item.key = node["key"].String();
  if (item.key.empty()) node["key"].Fail("a non-empty preference key");
  for (const TuningNode& level : node["levels"].Items(kLevels)) {
    item.levels.emplace_back(level["price"].Int(kPrice), level["value"].Float(value));
  }
  return item;
}

}  // namespace

QuickItemsTuning ReadQuickItems(const TuningFile& file) {
  const TuningNode root = file.Root();
  QuickItemsTuning items{ReadQuickItem(root["damage"], kDamage), ReadQuickItem(root["health"], kHealth),
                         ReadQuickItem(root["speed"], kSpeed), ReadQuickItem(root["lootCoins"], kLootCoins)};
  const std::set<std::string> keys{items.damage.key, items.health.key, items.speed.key, items.lootCoins.key};
  if (keys.size() != 4) root["lootCoins"]["key"].Fail("a key that no other quick item uses");
  return items;
}

}  // namespace ck
