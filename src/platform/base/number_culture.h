#pragma once

namespace ck {

// How numbers are written for the player. Only the decimal separator varies; there is no
// digit grouping, so "1234.5" reads "1234,5" in the comma culture.
struct NumberCulture {
  char decimalSeparator = '.';

  static NumberCulture Invariant();
  static NumberCulture Comma();

  // The process-wide culture that NumberText uses by default; Invariant until set.
  static NumberCulture Current();
  static void SetCurrent(NumberCulture culture);
};

}  // namespace ck
