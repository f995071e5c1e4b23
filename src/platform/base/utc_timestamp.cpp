/*
 * Formats a system clock time point as UTC text by splitting it into calendar fields and printing
 * them with zero padding, so stamps of the same form sort by time for four-digit years.
 */
#include "platform/base/utc_timestamp.h"

#include <cstdio>
#include <ctime>

namespace ck {

namespace {

std::tm BrokenDownUtc(std::time_t seconds) {
  std::tm parts{};
#if defined(_WIN32)
  gmtime_s(&parts, &seconds);
#else
  gmtime_r(&seconds, &parts);
#endif
  return parts;
}

}  // namespace

std::string UtcTimestamp::Iso8601(TimePoint when) {
  // Floor rounds toward the past, which keeps the fraction within 0 to 999 even before 1970: -1 ms
  // becomes second -1 with fraction 999.
  const auto millis = std::chrono::floor<std::chrono::milliseconds>(when);
  const auto seconds = std::chrono::floor<std::chrono::seconds>(millis);
  const int fraction = static_cast<int>((millis - seconds).count());
  const std::tm parts = BrokenDownUtc(std::chrono::system_clock::to_time_t(seconds));
  char text[96];
  // tm_year counts from 1900 and tm_mon from 0, so May 2024 arrives as 124 and 4.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, fraction);
  return text;
}

std::string UtcTimestamp::Compact(TimePoint when) {
  const std::tm parts = BrokenDownUtc(std::chrono::system_clock::to_time_t(when));
  char text[80];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

}  // namespace ck
