#include "assembly/shop_tuning.h"

#include <optional>
#include <set>
#include <string>

namespace ck {

namespace {

std::vector<Upgrade> ReadLevels(const TuningNode& node) {
  std::vector<Upgrade> levels;
  for (const TuningNode& level : node.Items()) levels.emplace_back(level["price"].IntAtLeast(0), level["value"].Float());
  return levels;
}

QuickItemTuning ReadQuickItem(const TuningNode& node) {
  QuickItemTuning item;
  item.key = node["key"].String();
  if (item.key.empty()) node["key"].Fail("a non-empty preference key");
  item.levels = ReadLevels(node["levels"]);
  return item;
}

ShopRowTuning ReadRow(const TuningNode& node) {
  ShopRowTuning row;
  if (node.Has("entry")) {
    row.entry = node["entry"].Int();
    if (row.entry < 1 || row.entry > 14 || row.entry == 3) node["entry"].Fail("a shop entry from 1 to 14 other than 3");
  } else {
    row.quick = node["quick"].String();
    static const std::set<std::string> kQuick{"damage", "health", "speed", "lootCoins"};
    if (!kQuick.count(row.quick)) node["quick"].Fail("\"damage\", \"health\", \"speed\" or \"lootCoins\"");
  }
  row.title = node["title"].String();
  row.icon = node["icon"].String();
  const std::optional<Color> color = Color::TryFromHex(node["color"].String());
  if (!color) node["color"].Fail("a colour as \"#RRGGBB\"");
  row.color = *color;
  return row;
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

ShopTuning ReadShop(const TuningFile& file) {
  const TuningNode root = file.Root();
  ShopTuning shop;
  const TuningNode crossbow = root["crossbow"];
  shop.crossbowDamage = ReadLevels(crossbow["damage"]);
  shop.arrowGravity = ReadLevels(crossbow["gravity"]);
  const TuningNode fire = root["fire"];
  shop.fireArrowsPrice = fire["price"].IntAtLeast(0);
  shop.fireTime = ReadLevels(fire["time"]);
  const TuningNode fragments = root["fragments"];
  shop.doubleFragmentsPrice = fragments["priceDouble"].IntAtLeast(0);
  shop.tripleFragmentsPrice = fragments["priceTriple"].IntAtLeast(0);
  const TuningNode through = root["through"];
  shop.throughArrowsPrice = through["price"].IntAtLeast(0);
  shop.throughChance = ReadLevels(through["chance"]);
  const TuningNode base = root["base"];
  shop.baseMaxHp = ReadLevels(base["maxHp"]);
  shop.regenerationInterval = base["regenerationInterval"].FloatAtLeast(0.1f);

  const TuningNode rows = root["rows"];
  std::set<std::string> seen;
  for (const TuningNode& node : rows.Items()) {
    ShopRowTuning row = ReadRow(node);
    const std::string id = row.entry ? std::to_string(row.entry) : row.quick;
    if (!seen.insert(id).second) node.Fail("a row for an entry or quick item that no other row shows");
    shop.rows.push_back(std::move(row));
  }
  if (seen.size() != 17) rows.Fail("a row for each of the 13 entries and the 4 quick items");
  return shop;
}

}  // namespace ck
