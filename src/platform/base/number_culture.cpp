/*
 * Supplies decimal-separator cultures and keeps the process-wide one in an atomic character, so
 * Current and SetCurrent may run on different threads without a lock.
 */
#include "platform/base/number_culture.h"

#include <atomic>

namespace ck {

namespace {

std::atomic<char> currentSeparator{'.'};

}  // namespace

NumberCulture NumberCulture::Invariant() { return NumberCulture{'.'}; }

NumberCulture NumberCulture::Comma() { return NumberCulture{','}; }

NumberCulture NumberCulture::Current() { return NumberCulture{currentSeparator.load()}; }

void NumberCulture::SetCurrent(NumberCulture culture) { currentSeparator.store(culture.decimalSeparator); }

}  // namespace ck
