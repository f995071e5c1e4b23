#pragma once

#include <array>
#include <span>
#include <vector>

#include "shop/shop_entry.h"

namespace ck {

// The main shop's table of entries, checked when it is made: each entry the panel sells
// exactly once.
class ShopEntries {
 public:
  // The numbers of the entries the panel sells (1 to 14; 3 has none), in the shop list's order.
  static constexpr std::array<int, 13> kNumbers = {8, 9, 10, 1, 2, 4, 5, 6, 7, 14, 11, 12, 13};

  // Throws std::logic_error naming the first entry that is missing, given twice or not sold.
  explicit ShopEntries(std::vector<ShopEntry> entries);

  // The entry of that number, or null: an index without an entry.
  const ShopEntry* Find(int index) const;
  std::span<const ShopEntry> All() const { return _entries; }

 private:
  std::vector<ShopEntry> _entries;
};

}  // namespace ck
