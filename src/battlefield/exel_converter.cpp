/*
 * Splits the sheet text into one flat list of cells, then cuts that list into rows of eight. Line
 * ends are not kept as row ends, so rows match the text's lines only when each line holds eight
 * cells.
 */
#include "battlefield/exel_converter.h"

#include "platform/base/log.h"
#include "platform/base/number_text.h"

namespace ck {

ExelConverter::ExelConverter() { CSVWAWEs.reserve(7); }

void ExelConverter::ShowSize() {
  const std::vector<std::string> cells = SplitCells();
  Log::Info(NumberText::Int(static_cast<long long>(cells.size())));
  const std::size_t rows = cells.size() / kColumns;  // a trailing partial row is dropped
  Tabl.assign(rows, Row{});
  for (std::size_t i = 0; i < rows; ++i) {
    for (std::size_t j = 0; j < kColumns; ++j) Tabl[i][j] = cells[kColumns * i + j];
  }
  a = static_cast<int>(rows);
}

void ExelConverter::ReadCSV() {
  const std::size_t cells = SplitCells().size();
  CSVWAWEs = std::vector<CSVWAWE>();
  CSVWAWEs.reserve(cells);
}

std::vector<std::string> ExelConverter::SplitCells() const {
  // Starting with one empty cell keeps back() valid, and empty text counts as one cell. A final
  // line break adds an empty cell: two full lines give 17 cells, still 2 rows.
  std::vector<std::string> cells(1);
  for (char c : textAsset) {
    if (c == ',' || c == '\n') {
      cells.emplace_back();
    } else {
      cells.back().push_back(c);
    }
  }
  return cells;
}

}  // namespace ck
