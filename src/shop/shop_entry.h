#pragma once

#include <string_view>
#include <vector>

#include "shop/upgrade.h"

namespace ck {

class MainUpgradeManager;

// A level track (bought level by level) or an unlock (bought once).
enum class ShopEntryKind { Track, Unlock };

// The track component whose table or unlock an entry sells.
enum class ShopTrack { Base, Crossbow, FireArrow, FragmentsArrow, ThroughArrows };

// One entry of the main shop panel and what Select, Buy and BuyADS do with it. The
// operations reach the entry's track component through the controller, which calls them
// only while that component is there.
struct ShopEntry {
  int index = 0;          // the number the panel's controls select it by
  std::string_view name;  // in the run report's purchases: "crossbow_damage"
  ShopEntryKind kind = ShopEntryKind::Track;
  ShopTrack track = ShopTrack::Base;

  // A level track: its table and its level property.
  const std::vector<Upgrade>& (*table)(const MainUpgradeManager&) = nullptr;
  int (*level)(const MainUpgradeManager&) = nullptr;
  void (*setLevel)(MainUpgradeManager&, int level) = nullptr;
  // An unlock: its price and its unlock property.
  int (*price)(const MainUpgradeManager&) = nullptr;
  bool (*owned)(const MainUpgradeManager&) = nullptr;
  void (*unlock)(MainUpgradeManager&) = nullptr;

  std::string_view typeLabel;  // the type word Select draws: "Upgrade", "Open", "OPEN"
  // An unlock's payment operation; a track always pays through UpgradeBuy.
  bool (MainUpgradeManager::*pay)(int price) = nullptr;
  // The video offer a track's coin purchases open and its video purchases close, which
  // shows the video button; none for most.
  bool (MainUpgradeManager::*offer)() const = nullptr;
  void (MainUpgradeManager::*setOffer)(bool open) = nullptr;

  // The unlock entry without which a track would act on nothing in a run; 0 for none.
  int lockedBy = 0;
  // The unlock entry whose purchase leaves this unlock nothing to give; 0 for none.
  int replacedBy = 0;
};

}  // namespace ck
