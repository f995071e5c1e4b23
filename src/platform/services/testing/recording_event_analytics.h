#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/event_analytics.h"

namespace ck {

// Test double: records events and flushes in order; a flush is the entry "<flush>".
class RecordingEventAnalytics : public EventAnalytics {
 public:
  static constexpr const char* kFlush = "<flush>";

  void SendEvent(std::string_view name) override;
  void FlushEvents() override;

  const std::vector<std::string>& Entries() const;
  void Clear();

 private:
  std::vector<std::string> entries_;
};

}  // namespace ck
