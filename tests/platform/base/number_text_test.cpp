/*
 * Pins how floats and integers are turned into text. A table covers the invariant culture, with
 * rounding, the switch to an exponent, both zeros, infinities and NaN. Further tests cover the
 * comma culture and the current culture, which is process-wide state that a test must put back
 * after changing it.
 */
#include "platform/base/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace ck {
namespace {

struct FloatCase {
  float value;
  const char* text;
};

// gtest finds this by argument-dependent lookup, so a failing row is shown by its expected text.
void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.text; }

class NumberTextFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(NumberTextFloat, ReadsInTheGeneralFormat) {
  EXPECT_EQ(NumberText::Float(GetParam().value, NumberCulture::Invariant()), GetParam().text);
}

// Seven significant digits are kept: 2.0000002 rounds to 2, and 123456789 becomes 1.234568E+08.
// Plain notation runs from 0.0001 up to 1234567; 1e-05 and 1e7 already take an exponent of at
// least two digits. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Table, NumberTextFloat,
                         testing::Values(FloatCase{2.0000002f, "2"}, FloatCase{1.3000001f, "1.3"},
                                         FloatCase{0.35f, "0.35"}, FloatCase{10.f, "10"}, FloatCase{2.5f, "2.5"},
                                         FloatCase{-2.5f, "-2.5"}, FloatCase{100.f, "100"}, FloatCase{0.1f, "0.1"},
                                         FloatCase{1234567.f, "1234567"}, FloatCase{0.0001f, "0.0001"},
                                         FloatCase{1e-05f, "1E-05"}, FloatCase{-1.234e-05f, "-1.234E-05"},
                                         FloatCase{0.000123456789f, "0.0001234568"}, FloatCase{1e7f, "1E+07"},
                                         FloatCase{12345678.f, "1.234568E+07"}, FloatCase{123456789.f, "1.234568E+08"},
                                         FloatCase{std::numeric_limits<float>::max(), "3.402823E+38"},
                                         FloatCase{std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
                                         FloatCase{0.f, "0"}, FloatCase{-0.f, "0"},
                                         FloatCase{std::numeric_limits<float>::infinity(), "Infinity"},
                                         FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"},
                                         FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

TEST(NumberText, CommaCultureChangesOnlyTheSeparator) {
  EXPECT_EQ(NumberText::Float(2.5f, NumberCulture::Comma()), "2,5");
  EXPECT_EQ(NumberText::Float(-0.35f, NumberCulture::Comma()), "-0,35");
  EXPECT_EQ(NumberText::Float(123456789.f, NumberCulture::Comma()), "1,234568E+08");
  // Large numbers get no grouping mark, so a comma can only be the decimal separator.
  EXPECT_EQ(NumberText::Float(1234567.f, NumberCulture::Comma()), "1234567");
}

TEST(NumberText, FloatWithoutCultureFollowsTheCurrentOne) {
  NumberCulture::SetCurrent(NumberCulture::Comma());
  const std::string comma = NumberText::Float(2.5f);
  // The culture goes back before anything is checked; the text made under the comma culture is
  // kept in a local.
  NumberCulture::SetCurrent(NumberCulture::Invariant());
  EXPECT_EQ(comma, "2,5");
  EXPECT_EQ(NumberText::Float(2.5f), "2.5");
}

TEST(NumberText, IntIsPlainDecimal) {
  EXPECT_EQ(NumberText::Int(0), "0");
  EXPECT_EQ(NumberText::Int(1234567), "1234567");
  EXPECT_EQ(NumberText::Int(-300), "-300");
  // LLONG_MIN has no positive counterpart in long long, so negating it before taking the digits
  // would overflow.
  EXPECT_EQ(NumberText::Int(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace ck
