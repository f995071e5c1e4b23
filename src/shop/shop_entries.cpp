/*
 * Checks the table once, at construction, so a later lookup by number can take the first match as
 * the only one.
 */
#include "shop/shop_entries.h"

#include <algorithm>
#include <string>

#include "platform/base/each_once.h"

namespace ck {

ShopEntries::ShopEntries(std::vector<ShopEntry> entries) : _entries(std::move(entries)) {
  std::vector<int> numbers;
  for (const ShopEntry& entry : _entries) numbers.push_back(entry.index);
  CheckEachOnce<int>("shop entries", numbers, kNumbers, [](int index) { return "entry " + std::to_string(index); });
}

const ShopEntry* ShopEntries::Find(int index) const {
  const auto found =
      std::find_if(_entries.begin(), _entries.end(), [index](const ShopEntry& e) { return e.index == index; });
  // The pointer is into _entries, so it lasts no longer than this table.
  return found == _entries.end() ? nullptr : &*found;
}

}  // namespace ck
