#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/game_time.h"

namespace ck {

// The one file that every local analytics service writes to (outbox.jsonl beside the save
// data), one JSON object a line, in the order the events were sent:
//   {"time":"2024-05-01T12:34:56.789Z","service":"events","event":"LevlStart"}
//   {"time":"...","service":"app","event":"post_score","parameters":{"level_num":1}}
// "time" is when the event was sent, in UTC; "parameters" appears only when there are some.
// The buffer is written on Flush, every 30 s of real time counted by Tick, and on
// destruction. Nothing leaves the machine.
//
// When the file cannot be written, the events stay buffered for the next attempt (one
// warning until a write works again); past kMaxBuffered the oldest are dropped, so a dead
// disk cannot eat the memory. Only a regular file is written: a link, a pipe or a device at
// the path is left alone. A file that has reached kMaxFileBytes is moved to Rotated()
// (dropping what was there, with a warning) before the next events go into a new one,
// so the outbox holds at most about twice that. Safe to use from any thread.
class AnalyticsOutbox {
 public:
  static constexpr Seconds kFlushInterval{30};
  static constexpr std::size_t kMaxBuffered = 10000;
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;  // about 550 runs' events

  explicit AnalyticsOutbox(std::filesystem::path file);
  ~AnalyticsOutbox();
  AnalyticsOutbox(const AnalyticsOutbox&) = delete;
  AnalyticsOutbox& operator=(const AnalyticsOutbox&) = delete;

  void Add(std::string_view service, std::string_view event, const nlohmann::ordered_json& parameters = {});
  void Flush();
  // Real time since the last call; flushes when the interval has passed.
  void Tick(Seconds realTime);

  std::size_t Buffered() const;
  const std::filesystem::path& File() const;
  // FILE.1, where the older events go.
  std::filesystem::path Rotated() const;

 private:
  void FlushLocked();
  bool AppendToFile();

  const std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;  // serialised, ready to append
  Seconds sinceFlush_;
  bool warnedAboutFile_ = false;
  std::string problem_;  // why the last write failed
};

}  // namespace ck
