#pragma once

#include <span>
#include <vector>

#include "cards/card_kind.h"

namespace ck {

// The table of card kinds, checked when it is made: each kind a player can hold exactly once.
class CardKinds {
 public:
  // The game's table, checked the first time it is asked for (the cards tuning's reader asks
  // while loading).
  static const CardKinds& Shipped();

  // Throws std::logic_error naming the first kind that is missing, given twice or not one to hold.
  explicit CardKinds(std::vector<CardKind> kinds);

  // The kind's row, or null for None and any value without a kind.
  const CardKind* Find(CardsType type) const;
  std::span<const CardKind> All() const { return _kinds; }

 private:
  std::vector<CardKind> _kinds;
};

}  // namespace ck
