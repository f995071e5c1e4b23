/*
 * Formats numbers in two stages: RoundedDecimal reduces a float to digits and an exponent, then
 * Fixed or Scientific lays them out. The choice between the two must use the rounded exponent,
 * since rounding can carry into a new digit. Sign, zero, NaN and infinity are settled in Float, so
 * the helpers see only positive finite values.
 */
#include "platform/base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace ck {

namespace {

constexpr int kSignificantDigits = 7;
constexpr int kLowestFixedExponent = -4;

// 1200 is held as digits "12" and exponent 3.
struct Decimal {
  std::string digits;  // significant digits, no trailing zeros, at least one
  int exponent = 0;    // value = d.ddd x 10^exponent
};

// to_chars is exact and ignores the C locale, unlike printf.
Decimal RoundedDecimal(float magnitude) {
  char text[32];
  // Precision counts the digits after the point, hence one less than the significant digits.
  const auto result =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
  const std::size_t e = written.find('e');

  Decimal decimal;
  for (char c : written.substr(0, e))
    if (c != '.') decimal.digits.push_back(c);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  // The text after 'e' keeps its sign, as in "-05", and atoi reads that as -5.
  decimal.exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
  return decimal;
}

std::string Fixed(const Decimal& decimal, char separator) {
  const int count = static_cast<int>(decimal.digits.size());
  // 0.0123 has digits "123" and exponent -2, so one zero goes between the separator and the
  // digits.
  if (decimal.exponent < 0)
    return std::string("0") + separator + std::string(-decimal.exponent - 1, '0') + decimal.digits;
  const int integerDigits = decimal.exponent + 1;
  // With no fraction left, the dropped zeros are put back and no separator is written: "12" with
  // exponent 3 gives "1200".
  if (count <= integerDigits) return decimal.digits + std::string(integerDigits - count, '0');
  return decimal.digits.substr(0, integerDigits) + separator + decimal.digits.substr(integerDigits);
}

std::string Scientific(const Decimal& decimal, char separator) {
  std::string text(1, decimal.digits[0]);
  if (decimal.digits.size() > 1) text += separator + decimal.digits.substr(1);
  text += decimal.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(decimal.exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace

std::string NumberText::Int(long long value) { return std::to_string(value); }

std::string NumberText::Float(float value) { return Float(value, NumberCulture::Current()); }

std::string NumberText::Float(float value, const NumberCulture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero compares equal to zero, so it also ends here.
  if (value == 0.0f) return "0";

  const Decimal decimal = RoundedDecimal(std::fabs(value));
  const bool fixed = decimal.exponent >= kLowestFixedExponent && decimal.exponent < kSignificantDigits;
  const std::string body =
      fixed ? Fixed(decimal, culture.decimalSeparator) : Scientific(decimal, culture.decimalSeparator);
  return value < 0 ? "-" + body : body;
}

}  // namespace ck
