/*
 * Checks the validation that ShopEntries does when it is constructed, using the table that
 * MainUpgradeManager provides. That table must pass unchanged, and copies with one row removed or
 * renumbered must be refused with a message naming the entry.
 */
#include "shop/shop_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shop/main_upgrade_manager.h"

namespace ck {
namespace {

// An empty result means the constructor accepted the rows; otherwise it is the text of the
// logic_error thrown.
std::string CheckMessage(std::vector<ShopEntry> entries) {
  try {
    ShopEntries checked(std::move(entries));
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST(ShopEntries, TheShippedTableHoldsEveryEntryOnce) {
  const std::span<const ShopEntry> shipped = MainUpgradeManager::Entries().All();
  EXPECT_EQ(CheckMessage({shipped.begin(), shipped.end()}), "");
  for (int index : ShopEntries::kNumbers) EXPECT_NE(MainUpgradeManager::Entries().Find(index), nullptr) << index;
}

TEST(ShopEntries, AMissingDoubledOrUnknownEntryStopsTheTableNamingIt) {
  struct Case {
    const char* name;
    std::function<void(std::vector<ShopEntry>&)> change;
    const char* message;
  };
  const auto at = [](std::vector<ShopEntry>& entries, int index) {
    return std::find_if(entries.begin(), entries.end(), [index](const ShopEntry& e) { return e.index == index; });
  };
  // Renumbering 9 to 8 also leaves 9 missing, yet the expected message names the doubled 8. The
  // unknown 3 likewise takes precedence over the number it replaced.
  const std::vector<Case> cases = {
      {"missing", [&](auto& entries) { entries.erase(at(entries, 9)); }, "shop entries: entry 9 is missing"},
      // A row copied for a new entry whose number was left as it was.
      {"doubled", [&](auto& entries) { at(entries, 9)->index = 8; }, "shop entries: entry 8 is given twice"},
      {"unknown", [&](auto& entries) { entries.back().index = 3; }, "shop entries: entry 3 is not one it may hold"},
  };
  const std::span<const ShopEntry> shipped = MainUpgradeManager::Entries().All();
  for (const Case& c : cases) {
    // Each case alters its own copy, so changes do not add up.
    std::vector<ShopEntry> entries(shipped.begin(), shipped.end());
    c.change(entries);
    EXPECT_EQ(CheckMessage(entries), c.message) << c.name;
  }
}

}  // namespace
}  // namespace ck
