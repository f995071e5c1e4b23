#include "platform/services/file_event_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/utc_timestamp.h"

namespace ck {

FileEventAnalytics::FileEventAnalytics(std::filesystem::path outbox) : outbox_(std::move(outbox)) {}

FileEventAnalytics::~FileEventAnalytics() { FlushEvents(); }

void FileEventAnalytics::SendEvent(std::string_view name) {
  nlohmann::ordered_json entry;
  entry["time"] = UtcTimestamp::Iso8601();
  entry["event"] = std::string(name);
  // Bytes that are not UTF-8 become U+FFFD instead of throwing mid-game.
  lines_.push_back(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (lines_.size() > kMaxBuffered) lines_.pop_front();
}

void FileEventAnalytics::FlushEvents() {
  sinceFlush_ = Seconds{};
  if (lines_.empty()) return;
  if (AppendToOutbox()) {
    lines_.clear();
    warnedAboutOutbox_ = false;
  } else if (!warnedAboutOutbox_) {
    Log::Warning("analytics: cannot write the outbox " + outbox_.string() + "; keeping " +
                 std::to_string(lines_.size()) + " events for the next try");
    warnedAboutOutbox_ = true;
  }
}

void FileEventAnalytics::Tick(Seconds realTime) {
  if (realTime > Seconds{}) sinceFlush_ += realTime;
  if (sinceFlush_ >= kFlushInterval) FlushEvents();
}

std::size_t FileEventAnalytics::Buffered() const { return lines_.size(); }

const std::filesystem::path& FileEventAnalytics::Outbox() const { return outbox_; }

bool FileEventAnalytics::AppendToOutbox() {
  std::error_code failure;
  if (outbox_.has_parent_path()) std::filesystem::create_directories(outbox_.parent_path(), failure);
  const std::uintmax_t sizeBefore =
      std::filesystem::exists(outbox_, failure) ? std::filesystem::file_size(outbox_, failure) : 0;
  std::ofstream file(outbox_, std::ios::app | std::ios::binary);
  if (!file) return false;
  std::string text;
  for (const std::string& line : lines_) text.append(line).push_back('\n');
  file.write(text.data(), std::streamsize(text.size()));
  file.flush();
  if (file) return true;
  // The events stay buffered, so a half-written batch must go, or the retry doubles it.
  file.close();
  if (!failure) std::filesystem::resize_file(outbox_, sizeBefore, failure);
  return false;
}

}  // namespace ck
