/*
 * Turns parsed shop tuning files into QuickItemsTuning and ShopTuning, checking values as they are
 * read. ReadQuickItems and ReadShop walk the JSON through checked nodes, and the helpers build the
 * level tables, items and rows, passing the ranges below down to the nodes. The first bad value
 * throws, so a caller gets a complete result or none. Rules that span several values, such as
 * distinct keys and one row per shop item, are checked here rather than by the nodes.
 */
#include "assembly/shop_tuning.h"

#include <optional>
#include <set>
#include <string>

#include "platform/base/one_line_text.h"
#include "save/stored_key_ranges.h"
#include "shop/main_upgrade_manager.h"

namespace ck {

namespace {

// The minimum of 1 refuses an empty level list at load, so a quick item that was read has at least
// one level.
constexpr IntRange kLevels{1, 1000, "levels of a quick item"};
constexpr IntRange kTrackLevels{1, 1000, "levels of a shop track"};
constexpr IntRange kPrice{0, 1000000000, "coins"};
constexpr FloatRange kDamage{0.001f, 1e6f, "damage of an arrow"};
constexpr FloatRange kHealth{1.0f, 1e6f, "the base's hit points"};
constexpr FloatRange kSpeed{0.0f, 10.0f, "added to the crossbow's pace of fire, where 1 is its own pace"};
constexpr FloatRange kLootCoins{0.0f, 100.0f, "a factor on the coins of a kill"};
// Shared by the crossbow damage and base hit point tracks. Their values add to a quick item's, so
// 0 is allowed here while kDamage and kHealth start above it.
constexpr FloatRange kBonus{0.0f, 1e6f, "added to what the quick item gives"};
constexpr FloatRange kGravity{0.0f, 1000.0f, "a downward force"};
constexpr FloatRange kSeconds{0.0f, 3600.0f, "seconds"};
constexpr FloatRange kPercent{0.0f, 100.0f, "per cent"};
// Keep in step with what ReadRow accepts, or ReadShop will refuse a complete list.
constexpr int kRows = 17;  // the 13 entries and the 4 quick items

// Levels keep the file's order, so index 0 is the first level listed. The caller passes the value
// range because the same price and value pair serves damage, seconds and per cent.
std::vector<Upgrade> ReadLevels(const TuningNode& node, const IntRange& count, const FloatRange& value) {
  std::vector<Upgrade> levels;
  for (const TuningNode& level : node.Items(count)) {
    levels.emplace_back(level["price"].Int(kPrice), level["value"].Float(value));
  }
  return levels;
}

QuickItemTuning ReadQuickItem(const TuningNode& node, const FloatRange& value) {
  QuickItemTuning item;
  item.key = node["key"].String();
  if (item.key.empty()) node["key"].Fail("a non-empty preference key");
  // The item's level would overwrite the progress stored under that key.
  if (StoredKeyRanges::Table().count(item.key))
    node["key"].Fail("a key that none of the game's own stored keys uses", OneLineText::Quoted(item.key));
  item.levels = ReadLevels(node["levels"], kLevels, value);
  return item;
}

ShopRowTuning ReadRow(const TuningNode& node) {
  ShopRowTuning row;
  if (node.Has("entry")) {
    // An entry takes precedence: if a row has both members, "quick" is not read and row.quick
    // stays empty.
    row.entry = node["entry"].Int();
    // Asking the table checks it, so a broken one stops the start while the tuning loads.
    if (!MainUpgradeManager::Entries().Find(row.entry)) node["entry"].Fail("a shop entry from 1 to 14 other than 3");
  } else {
    // row.entry keeps its default of 0 here, which is how ReadShop tells a quick item from an
    // entry.
    row.quick = node["quick"].String();
    static const std::set<std::string> kQuick{"damage", "health", "speed", "lootCoins"};
    if (!kQuick.count(row.quick)) node["quick"].Fail("\"damage\", \"health\", \"speed\" or \"lootCoins\"");
  }
  row.title = node["title"].String();
  row.icon = node["icon"].String();
  // Without the Has test, operator[] would throw for a row that has no unit.
  if (node.Has("unit")) row.unit = node["unit"].String();
  const std::optional<Color> color = Color::TryFromHex(node["color"].String());
  if (!color) node["color"].Fail("a colour as \"#RRGGBB\"");
  row.color = *color;
  return row;
}

}  // namespace

QuickItemsTuning ReadQuickItems(const TuningFile& file) {
  const TuningNode root = file.Root();
  QuickItemsTuning items{ReadQuickItem(root["damage"], kDamage), ReadQuickItem(root["health"], kHealth),
                         ReadQuickItem(root["speed"], kSpeed), ReadQuickItem(root["lootCoins"], kLootCoins)};
  // The set drops duplicates: two items sharing a key leave 3 keys instead of 4.
  const std::set<std::string> keys{items.damage.key, items.health.key, items.speed.key, items.lootCoins.key};
  if (keys.size() != 4) root["lootCoins"]["key"].Fail("a key that no other quick item uses");
  return items;
}

ShopTuning ReadShop(const TuningFile& file) {
  const TuningNode root = file.Root();
  ShopTuning shop;
  const TuningNode crossbow = root["crossbow"];
  shop.crossbowDamage = ReadLevels(crossbow["damage"], kTrackLevels, kBonus);
  shop.arrowGravity = ReadLevels(crossbow["gravity"], kTrackLevels, kGravity);
  const TuningNode fire = root["fire"];
  shop.fireArrowsPrice = fire["price"].Int(kPrice);
  shop.fireTime = ReadLevels(fire["time"], kTrackLevels, kSeconds);
  const TuningNode fragments = root["fragments"];
  shop.doubleFragmentsPrice = fragments["priceDouble"].Int(kPrice);
  shop.tripleFragmentsPrice = fragments["priceTriple"].Int(kPrice);
  shop.shardDamage = fragments["shardDamage"].Float(kPercent);
  const TuningNode through = root["through"];
  shop.throughArrowsPrice = through["price"].Int(kPrice);
  shop.throughChance = ReadLevels(through["chance"], kTrackLevels, kPercent);
  const TuningNode base = root["base"];
  shop.baseMaxHp = ReadLevels(base["maxHp"], kTrackLevels, kBonus);
  // This has its own range because kSeconds admits 0, which would leave no time between ticks.
  shop.regenerationInterval = base["regenerationInterval"].Float(FloatRange{0.1f, 3600.0f, "seconds"});

  const TuningNode rows = root["rows"];
  std::set<std::string> seen;
  for (const TuningNode& node : rows.Items(IntRange{1, kRows, "rows"})) {
    ShopRowTuning row = ReadRow(node);
    // Entry ids are digits and quick ids are words, so the two kinds cannot collide: entry 4 gives
    // "4", a quick item "speed".
    const std::string id = row.entry ? std::to_string(row.entry) : row.quick;
    if (!seen.insert(id).second) node.Fail("a row for an entry or quick item that no other row shows");
    shop.rows.push_back(std::move(row));
  }
  // Repeats were refused above, so 17 distinct ids mean that none is left out. A list of 16 valid
  // rows passes the count range and stops here.
  if (seen.size() != static_cast<std::size_t>(kRows))
    rows.Fail("a row for each of the 13 entries and the 4 quick items");
  return shop;
}

}  // namespace ck
