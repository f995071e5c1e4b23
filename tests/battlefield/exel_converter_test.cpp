/*
 * Feeds sheet text to the converter and checks how it is cut up. ShowSize splits the text into
 * cells, logs their number and fills a table of eight-cell rows; ReadCSV then makes room for the
 * records without adding one.
 */
#include "battlefield/exel_converter.h"
#include "platform/test_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace ck {
namespace {

struct SheetCase {
  const char* name;
  std::string text;
  std::size_t cells;
  int rows;
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class ExelConverterSheet : public testing::TestWithParam<SheetCase> {};

TEST_P(ExelConverterSheet, SplitsIntoCellsAndFullRows) {
  TestScene scene;
  ExelConverter& converter = scene.CreateObject("Sheet").AddComponent<ExelConverter>();
  converter.textAsset = GetParam().text;
  Log::Capture log;
  converter.ShowSize();
  EXPECT_THAT(log.Lines(), testing::Contains("info: " + std::to_string(GetParam().cells)));
  EXPECT_EQ(converter.a, GetParam().rows);
  EXPECT_EQ(converter.Tabl.size(), static_cast<std::size_t>(GetParam().rows));
  converter.ReadCSV();
  EXPECT_TRUE(converter.CSVWAWEs.empty());
  // The empty text has one cell, yet the list starts with room for 7. Reserving cannot shrink a
  // vector, so ReadCSV has to put a new list in its place.
  EXPECT_EQ(converter.CSVWAWEs.capacity(), GetParam().cells);
}

// A line break separates cells just as a comma does, so the final break adds an empty 17th cell.
// Rows are cells divided by 8, rounded down: 17 give 2, 10 give 1 and 1 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Sheets, ExelConverterSheet,
    testing::Values(SheetCase{"TwoLinesWithFinalBreak", "1,2,3,4,5,6,7,8\n9,10,11,12,13,14,15,16\n", 17, 2},
                    SheetCase{"EmptyText", "", 1, 0}, SheetCase{"PartialRowIsDropped", "a,b,c,d,e,f,g,h,i,j", 10, 1},
                    SheetCase{"EmptyCellsCount", ",,,,,,,", 8, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExelConverter, FillsRowsInReadingOrderAndKeepsCarriageReturns) {
  TestScene scene;
  ExelConverter& converter = scene.CreateObject("Sheet").AddComponent<ExelConverter>();
  // The first line has seven cells, so every later cell moves up one place.
  converter.textAsset = "a,b,c,d,e,f,g\r\nh,i,j,k,l,m,n,o\r\np";
  converter.ShowSize();
  ASSERT_EQ(converter.a, 2);
  EXPECT_EQ(converter.Tabl[0][6], "g\r");
  EXPECT_EQ(converter.Tabl[0][7], "h");
  EXPECT_EQ(converter.Tabl[1][0], "i");
  EXPECT_EQ(converter.Tabl[1][7], "p");
}

TEST(ExelConverter, StartsWithRoomForOneRowRecordPerField) {
  ExelConverter converter;
  EXPECT_TRUE(converter.CSVWAWEs.empty());
  EXPECT_EQ(converter.CSVWAWEs.capacity(), 7u);
}

}  // namespace
}  // namespace ck
