#pragma once

#include <array>
#include <string>
#include <vector>

#include "battlefield/csvwawe.h"
#include "platform/core/behaviour.h"

namespace ck {

// Reads a wave sheet exported from a spreadsheet into an eight-column table of strings.
// An authoring tool: nothing in the running game calls it or reads its results.
class ExelConverter : public Behaviour<ExelConverter> {
 public:
  static constexpr int kColumns = 8;
  using Row = std::array<std::string, kColumns>;

  std::string textAsset;  // the comma-separated source text
  std::vector<Row> Tabl;
  int a = 0;                      // rows in Tabl
  std::vector<CSVWAWE> CSVWAWEs;  // starts empty with room for one entry per CSVWAWE field

  ExelConverter();

  // Parses the text into Tabl and a, and logs the number of cells.
  void ShowSize();
  // Replaces CSVWAWEs with an empty list with room for one row per cell.
  void ReadCSV();

 private:
  // Commas and line breaks both end a cell; empty cells count.
  std::vector<std::string> SplitCells() const;
};

}  // namespace ck
