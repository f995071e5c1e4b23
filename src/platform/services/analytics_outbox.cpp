#include "platform/services/analytics_outbox.h"

#include <fstream>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/storage_sync.h"
#include "platform/base/utc_timestamp.h"

namespace ck {

AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path file) : file_(std::move(file)) {}

AnalyticsOutbox::~AnalyticsOutbox() { Flush(); }

void AnalyticsOutbox::Add(std::string_view service, std::string_view event, const nlohmann::ordered_json& parameters) {
  nlohmann::ordered_json entry;
  entry["time"] = UtcTimestamp::Iso8601();
  entry["service"] = std::string(service);
  entry["event"] = std::string(event);
  if (parameters.is_object() && !parameters.empty()) entry["parameters"] = parameters;
  // Bytes that are not UTF-8 become U+FFFD instead of throwing mid-game.
  std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
  if (lines_.size() > kMaxBuffered) lines_.pop_front();
}

void AnalyticsOutbox::Flush() {
  const std::lock_guard lock(mutex_);
  FlushLocked();
}

void AnalyticsOutbox::Tick(Seconds realTime) {
  const std::lock_guard lock(mutex_);
  if (realTime > Seconds{}) sinceFlush_ += realTime;
  if (sinceFlush_ >= kFlushInterval) FlushLocked();
}

std::size_t AnalyticsOutbox::Buffered() const {
  const std::lock_guard lock(mutex_);
  return lines_.size();
}

const std::filesystem::path& AnalyticsOutbox::File() const { return file_; }

void AnalyticsOutbox::FlushLocked() {
  sinceFlush_ = Seconds{};
  if (lines_.empty()) return;
  if (AppendToFile()) {
    lines_.clear();
    warnedAboutFile_ = false;
  } else if (!warnedAboutFile_) {
    Log::Warning("analytics: cannot write the outbox " + file_.string() + "; keeping " + std::to_string(lines_.size()) +
                 " events for the next try");
    warnedAboutFile_ = true;
  }
}

bool AnalyticsOutbox::AppendToFile() {
  std::error_code failure;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), failure);
  const bool exists = std::filesystem::exists(file_, failure);
  // A pipe would block the frame, a device is not ours: only a regular file is appended to.
  if (exists && !std::filesystem::is_regular_file(file_, failure)) return false;
  const std::uintmax_t sizeBefore = exists ? std::filesystem::file_size(file_, failure) : 0;
  std::ofstream file(file_, std::ios::app | std::ios::binary);
  if (!file) return false;
  std::string text;
  for (const std::string& line : lines_) text.append(line).push_back('\n');
  file.write(text.data(), std::streamsize(text.size()));
  file.flush();
  if (file) {
    StorageSync::Committed();
    return true;
  }
  // The events stay buffered, so a half-written batch must go, or the retry doubles it.
  file.close();
  if (!failure) std::filesystem::resize_file(file_, sizeBefore, failure);
  return false;
}

}  // namespace ck
