/*
 * Runs the check on card kind readers over the shipped list and over two broken copies of it,
 * comparing the text of the thrown logic_error.
 */
#include "assembly/cards_tuning.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ck {
namespace {

std::string CheckMessage(const std::vector<CardKindReader>& readers) {
  try {
    CheckCardKindReaders(readers);
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST(CardKindReaders, EveryKindHasOneReaderOrTheCheckNamesIt) {
  const std::span<const CardKindReader> shipped = CardKindReaders();
  std::vector<CardKindReader> readers(shipped.begin(), shipped.end());
  EXPECT_EQ(CheckMessage(readers), "");
  std::vector<CardKindReader> missing = readers;
  missing.erase(missing.begin() + 3);
  EXPECT_EQ(CheckMessage(missing), "card kind readers: IceArrows is missing");
  std::vector<CardKindReader> doubled = readers;
  // Overwriting entry 3, the IceArrows reader, also leaves IceArrows without one, yet the message
  // expected is the one for the duplicate.
  doubled[3].kind = CardsType::FireArrows;
  EXPECT_EQ(CheckMessage(doubled), "card kind readers: FireArrows is given twice");
}

}  // namespace
}  // namespace ck
