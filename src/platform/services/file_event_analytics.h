#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/analytics_outbox.h"
#include "platform/services/event_analytics.h"

namespace ck {

// Event analytics without a network: events go to the analytics outbox as
//   {"time":"2024-05-01T12:34:56.789Z","service":"events","event":"LevlStart"}
// and are written on FlushEvents, on the outbox's own schedule (Tick) and at the end.
class FileEventAnalytics : public EventAnalytics {
 public:
  // Shares the outbox with the other local analytics services.
  explicit FileEventAnalytics(std::shared_ptr<AnalyticsOutbox> outbox);
  // An outbox of its own at `file`.
  explicit FileEventAnalytics(std::filesystem::path file);

  void SendEvent(std::string_view name) override;
  void FlushEvents() override;
  // Real seconds since the last call; flushes when the outbox's interval has passed.
  void Tick(Seconds realTime);

  std::size_t Buffered() const;
  // How many events of this name were sent since the start.
  int Sent(std::string_view name) const;
  const std::filesystem::path& Outbox() const;

 private:
  std::shared_ptr<AnalyticsOutbox> outbox_;
  std::map<std::string, int, std::less<>> sent_;
};

}  // namespace ck
