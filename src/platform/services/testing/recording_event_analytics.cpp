/*
 * Appends event names and flush markers to one list, so a test can see which events came before a
 * flush.
 */
#include "platform/services/testing/recording_event_analytics.h"

namespace ck {

void RecordingEventAnalytics::SendEvent(std::string_view name) { entries_.emplace_back(name); }

void RecordingEventAnalytics::FlushEvents() { entries_.emplace_back(kFlush); }

const std::vector<std::string>& RecordingEventAnalytics::Entries() const { return entries_; }

void RecordingEventAnalytics::Clear() { entries_.clear(); }

}  // namespace ck
