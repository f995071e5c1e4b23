/*
 * Forwards named events to an analytics outbox and keeps a tally per name beside it. Flushing
 * leaves the tally alone. With a shared outbox, Buffered, FlushEvents and Tick act on the whole
 * outbox.
 */
#include "platform/services/file_event_analytics.h"

namespace ck {

FileEventAnalytics::FileEventAnalytics(std::shared_ptr<AnalyticsOutbox> outbox) : outbox_(std::move(outbox)) {}

FileEventAnalytics::FileEventAnalytics(std::filesystem::path file)
    : outbox_(std::make_shared<AnalyticsOutbox>(std::move(file))) {}

void FileEventAnalytics::SendEvent(std::string_view name) {
  outbox_->Add("events", name);
  // The map's transparent comparison looks up the view directly; a string is built only for a
  // name's first event.
  const auto found = sent_.find(name);
  if (found == sent_.end()) {
    sent_.emplace(std::string(name), 1);
  } else {
    ++found->second;
  }
}

int FileEventAnalytics::Sent(std::string_view name) const {
  const auto found = sent_.find(name);
  return found == sent_.end() ? 0 : found->second;
}

void FileEventAnalytics::FlushEvents() { outbox_->Flush(); }

void FileEventAnalytics::Tick(Seconds realTime) { outbox_->Tick(realTime); }

std::size_t FileEventAnalytics::Buffered() const { return outbox_->Buffered(); }

const std::filesystem::path& FileEventAnalytics::Outbox() const { return outbox_->File(); }

}  // namespace ck
