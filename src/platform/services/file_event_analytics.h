#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/game_time.h"
#include "platform/services/event_analytics.h"

namespace ck {

// Event analytics without a network: events wait in memory and are appended to an outbox
// file (outbox.jsonl beside the save data), one JSON object a line:
//   {"time":"2024-05-01T12:34:56.789Z","event":"LevlStart"}
// "time" is when the event was sent, in UTC. The buffer is written on FlushEvents, every
// 60 s of real time counted by Tick, and on destruction. Nothing leaves the machine.
//
// When the outbox cannot be written, the events stay buffered for the next attempt (one
// warning until a write works again); past kMaxBuffered the oldest are dropped, so a dead
// disk cannot eat the memory.
class FileEventAnalytics : public EventAnalytics {
 public:
  static constexpr Seconds kFlushInterval{60};
  static constexpr std::size_t kMaxBuffered = 10000;

  explicit FileEventAnalytics(std::filesystem::path outbox);
  ~FileEventAnalytics() override;
  FileEventAnalytics(const FileEventAnalytics&) = delete;
  FileEventAnalytics& operator=(const FileEventAnalytics&) = delete;

  void SendEvent(std::string_view name) override;
  void FlushEvents() override;
  // Real time since the last call; flushes when the interval has passed.
  void Tick(Seconds realTime);

  std::size_t Buffered() const;
  const std::filesystem::path& Outbox() const;

 private:
  bool AppendToOutbox();

  std::filesystem::path outbox_;
  std::deque<std::string> lines_;  // serialised, ready to append
  Seconds sinceFlush_;
  bool warnedAboutOutbox_ = false;
};

}  // namespace ck
