/*
 * Checks that a table of card kinds is accepted only when it holds each kind exactly once. The
 * tests copy the rows of CardKinds::Shipped(), spoil the copy where a case asks for it, and build
 * a CardKinds from it, whose error text CheckMessage turns into a value to compare.
 */
#include "cards/card_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ck {
namespace {

// An accepted table gives an empty string. Exceptions other than std::logic_error and its
// subclasses pass through and fail the test.
std::string CheckMessage(std::vector<CardKind> kinds) {
  try {
    CardKinds checked(std::move(kinds));
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST(CardKinds, TheShippedTableHoldsEveryKindOnce) {
  const std::span<const CardKind> shipped = CardKinds::Shipped().All();
  EXPECT_EQ(CheckMessage({shipped.begin(), shipped.end()}), "");
  for (CardsType type : AllCardKinds()) EXPECT_NE(CardKinds::Shipped().Find(type), nullptr) << CardsTypeName(type);
  EXPECT_EQ(CardKinds::Shipped().Find(CardsType::None), nullptr);
}

TEST(CardKinds, AMissingDoubledOrUnknownKindStopsTheTableNamingIt) {
  struct Case {
    const char* name;
    std::function<void(std::vector<CardKind>&)> change;
    const char* message;
  };
  // Gives end() for an absent kind, which the cases dereference or erase unchecked, so the type
  // must be in the shipped table.
  const auto at = [](std::vector<CardKind>& kinds, CardsType type) {
    return std::find_if(kinds.begin(), kinds.end(), [type](const CardKind& k) { return k.type == type; });
  };
  // Turning Mine into Brevno also leaves Mine missing, so the expected text fixes that the doubled
  // kind is the one reported.
  const std::vector<Case> cases = {
      {"missing", [&](auto& kinds) { kinds.erase(at(kinds, CardsType::Mine)); }, "card kinds: Mine is missing"},
      // A row copied for a new kind whose type was left as it was.
      {"doubled", [&](auto& kinds) { at(kinds, CardsType::Mine)->type = CardsType::Brevno; },
       "card kinds: Brevno is given twice"},
      {"unknown", [&](auto& kinds) { kinds.back().type = CardsType::None; }, "card kinds: None is not one it may hold"},
  };
  const std::span<const CardKind> shipped = CardKinds::Shipped().All();
  for (const Case& c : cases) {
    std::vector<CardKind> kinds(shipped.begin(), shipped.end());
    c.change(kinds);
    EXPECT_EQ(CheckMessage(kinds), c.message) << c.name;
  }
}

}  // namespace
}  // namespace ck
