/*
 * Turns calls on three services into text lines in one shared list, so a test can check their
 * order across services. The two operations with a callback log their entry first, then pass
 * through Complete, which runs the callback at once or parks it in heldCompletions.
 */
#include "platform/services/testing/recording_analytics.h"

namespace ck {

void RecordingAnalytics::CheckAndFixDependencies(std::function<void(int status)> done) {
  entries_.emplace_back("app:CheckAndFixDependencies");
  // Copied now, so a held completion reports the status set at the time of the call, even if the
  // test changes dependencyStatus before running it.
  const int status = dependencyStatus;
  Complete([done, status] { done(status); });
}

void RecordingAnalytics::DefaultInstance() { entries_.emplace_back("app:DefaultInstance"); }

void RecordingAnalytics::SetCollectionEnabled(bool enabled) {
  entries_.push_back(std::string("app:SetCollectionEnabled ") + (enabled ? "true" : "false"));
}

void RecordingAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  entries_.push_back("app:SetUserProperty " + std::string(name) + "=" + std::string(value));
}

void RecordingAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
  std::string entry = "app:LogEvent " + std::string(name);
  // Parameters follow on the same line: an event "win" with level 3 becomes "app:LogEvent win
  // level=3".
  for (const auto& [key, value] : parameters) entry += " " + key + "=" + std::to_string(value);
  entries_.push_back(entry);
}

void RecordingAnalytics::FetchInstanceId(std::function<void(InstanceId)> done) {
  entries_.emplace_back("app:FetchInstanceId");
  const InstanceId result = instanceId;
  Complete([done, result] { done(result); });
}

void RecordingAnalytics::Initialize() { entries_.emplace_back("progression:Initialize"); }

void RecordingAnalytics::SendProgression(ProgressionAnalytics::Status status, std::string_view name) {
  const char* statusName = status == ProgressionAnalytics::Status::Complete ? "complete"
                           : status == ProgressionAnalytics::Status::Start  ? "start"
                                                                            : "fail";
  entries_.push_back("progression:" + std::string(statusName) + " " + std::string(name));
}

void RecordingAnalytics::Start(const Config& config) {
  // The token is kept out of the entry, which shows the environment alone.
  startedToken = config.appToken;
  entries_.push_back("attribution:Start " + config.environment);
}

const std::vector<std::string>& RecordingAnalytics::Entries() const { return entries_; }

// Held completions and startedToken stay as they are.
void RecordingAnalytics::Clear() { entries_.clear(); }

void RecordingAnalytics::Complete(std::function<void()> completion) {
  if (holdCompletions) {
    heldCompletions.push_back(std::move(completion));
  } else {
    completion();
  }
}

}  // namespace ck
