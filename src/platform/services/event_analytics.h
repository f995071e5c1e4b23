#pragma once

#include <string_view>

namespace ck {

// The event analytics service: named events without parameters, buffered until a flush
// or the service's own schedule.
class EventAnalytics {
 public:
  // What a scene given no event analytics uses: every event is dropped.
  static EventAnalytics& None();

  virtual ~EventAnalytics() = default;

  virtual void SendEvent(std::string_view name) = 0;
  // Sends the buffered events now.
  virtual void FlushEvents() = 0;
};

}  // namespace ck
