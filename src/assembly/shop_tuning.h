#pragma once

#include <string>
#include <vector>

#include "assembly/tuning_file.h"
#include "platform/base/color.h"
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

// shop.json: the main shop's tables and prices, and the rows of the shop list. The four
// tables that follow a fixed rule (shot speed, fire damage, through-arrow damage,
// regeneration) are built by their tracks' Rr and are not in the file.
struct ShopRowTuning {
  int entry = 0;      // 1 to 14 (no 3) for the main shop's entries, 0 for a quick item
  std::string quick;  // "damage", "health", "speed" or "lootCoins" for a quick item
  std::string title;
  std::string icon;  // one glyph drawn on the badge
  std::string unit;  // what the value counts, shown under it ("seconds of burning"); optional
  Color color;       // of the badge
};

struct ShopTuning {
  std::vector<Upgrade> crossbowDamage;  // added to the quick damage item's
  std::vector<Upgrade> arrowGravity;
  int fireArrowsPrice = 0;
  std::vector<Upgrade> fireTime;  // seconds
  int doubleFragmentsPrice = 0;
  int tripleFragmentsPrice = 0;
  float shardDamage = 50.0f;  // per cent of the arrow's damage each shop fragment deals
  int throughArrowsPrice = 0;
  std::vector<Upgrade> throughChance;  // per cent
  std::vector<Upgrade> baseMaxHp;      // added to the quick health item's
  float regenerationInterval = 5.0f;   // seconds between the shop regeneration's ticks
  std::vector<ShopRowTuning> rows;     // in list order: every entry and every quick item once
};

ShopTuning ReadShop(const TuningFile& file);

}  // namespace ck
