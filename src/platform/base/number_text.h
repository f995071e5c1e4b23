#pragma once

#include <string>

#include "platform/base/number_culture.h"

namespace ck {

// Numbers as the player reads them on labels and in event names.
//
// Int: decimal digits, a leading '-' for negatives, nothing else (no grouping, no '+').
//
// Float, the general format with seven significant digits:
//  1. The value is rounded to 7 significant digits, to nearest from its exact binary value,
//     ties to even (1.3000001f -> 1.300000, 2.0000002f -> 2.000000).
//  2. Trailing zeros are dropped, then the separator if nothing follows it.
//  3. With X the decimal exponent of the rounded value (d.dddddd x 10^X): fixed notation
//     when -5 < X < 7 ("0.0001", "1234567"), else scientific: one digit, the rest after the
//     separator, 'E', the exponent's sign and at least two digits ("1E-05", "1.234568E+08").
//     Rounding comes first, so 9999999.5f reads "1E+07".
//  4. Negatives get a leading '-'. Zero of either sign reads "0" (a "-0" on a label only
//     puzzles the player). NaN reads "NaN", infinities "Infinity" and "-Infinity".
//  5. The decimal separator is the culture's; nothing else depends on the locale.
class NumberText {
 public:
  static std::string Int(long long value);
  static std::string Float(float value);
  static std::string Float(float value, const NumberCulture& culture);
};

}  // namespace ck
