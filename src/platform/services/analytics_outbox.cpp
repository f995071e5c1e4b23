/*
 * Buffers analytics events as finished JSON lines and appends them to a file in batches. Add only
 * touches memory; Flush, Tick and the destructor lead to FlushLocked, which empties the buffer
 * once AppendToFile reports the whole batch written. One mutex guards the buffer, the timer and
 * the failure state, and the private methods that write expect it to be held already.
 */
#include "platform/services/analytics_outbox.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/regular_file.h"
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
  // The line is built before the lock is taken, so other threads do not wait on the serialising.
  const std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
  // With 10000 lines waiting, the next one pushes out the oldest.
  if (lines_.size() > kMaxBuffered) lines_.pop_front();
}

void AnalyticsOutbox::Flush() {
  const std::lock_guard lock(mutex_);
  FlushLocked();
}

void AnalyticsOutbox::Tick(Seconds realTime) {
  const std::lock_guard lock(mutex_);
  // Zero or negative time is ignored, so it cannot put the next flush off. With calls of 12 s the
  // total goes 12, 24, 36, and the third call flushes.
  if (realTime > Seconds{}) sinceFlush_ += realTime;
  if (sinceFlush_ >= kFlushInterval) FlushLocked();
}

std::size_t AnalyticsOutbox::Buffered() const {
  const std::lock_guard lock(mutex_);
  return lines_.size();
}

const std::filesystem::path& AnalyticsOutbox::File() const { return file_; }

void AnalyticsOutbox::FlushLocked() {
  // Reset before the outcome is known, so after a failure Tick waits a full interval before trying
  // again instead of retrying on each call.
  sinceFlush_ = Seconds{};
  if (lines_.empty()) return;
  if (AppendToFile()) {
    lines_.clear();
    warnedAboutFile_ = false;
  } else if (!warnedAboutFile_) {
    Log::Warning("analytics: cannot write the outbox " + file_.string() + " (" + problem_ + "); keeping " +
                 std::to_string(lines_.size()) + " events for the next try");
    warnedAboutFile_ = true;
  }
}

std::filesystem::path AnalyticsOutbox::Rotated() const {
  std::filesystem::path rotated = file_;
  // Appends to the whole name and keeps the extension: outbox.jsonl becomes outbox.jsonl.1.
  rotated += ".1";
  return rotated;
}

bool AnalyticsOutbox::AppendToFile() {
  std::error_code failure;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), failure);
  // A pipe would block the frame, a device is not ours, and a link may lead to a file of
  // another use (the settings): only a regular file of its own is appended to.
  int fd = RegularFile::OpenForAppend(file_, 0644, &problem_);
  if (fd < 0) return false;
  // The size is checked before the batch is added, so a file just under the limit still takes a
  // whole batch and may end above it.
  if (RegularFile::SizeOf(fd) >= kMaxFileBytes) {
    ::close(fd);
    std::filesystem::rename(file_, Rotated(), failure);
    if (failure) {
      problem_ = "it is full and cannot be moved aside: " + failure.message();
      return false;
    }
    Log::Warning("analytics: the outbox " + file_.string() + " reached " + std::to_string(kMaxFileBytes >> 20) +
                 " MiB; its events are now in " + Rotated().string() + ", and the ones that were there are dropped");
    // The old descriptor was closed before the rename, so the path is opened again, now for a new
    // file.
    fd = RegularFile::OpenForAppend(file_, 0644, &problem_);
    if (fd < 0) return false;
  }
  // Remembered so that a failed write can be cut back to where this batch began.
  const std::uintmax_t sizeBefore = RegularFile::SizeOf(fd);
  std::string text;
  for (const std::string& line : lines_) text.append(line).push_back('\n');
  const bool written = RegularFile::WriteAll(fd, text.data(), text.size());
  // The events stay buffered, so a half-written batch must go, or the retry doubles it.
  if (!written) {
    // Read before ftruncate, which may overwrite errno.
    problem_ = std::strerror(errno);
    if (::ftruncate(fd, static_cast<off_t>(sizeBefore)) != 0) problem_ += "; a part of the events may be doubled";
  }
  ::close(fd);
  if (written) StorageSync::Committed();
  return written;
}

}  // namespace ck
