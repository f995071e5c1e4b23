#pragma once

#include <chrono>
#include <string>

namespace ck {

// Wall-clock stamps in UTC, shared by the log, the analytics outbox and the names of
// files set aside, so they all read the same way whatever the device's time zone.
class UtcTimestamp {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // "2024-05-01T12:34:56.789Z"
  static std::string Iso8601(TimePoint when = std::chrono::system_clock::now());
  // "20240501T123456Z": safe inside file names.
  static std::string Compact(TimePoint when = std::chrono::system_clock::now());
};

}  // namespace ck
