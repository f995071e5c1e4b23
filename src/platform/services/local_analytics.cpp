/*
 * Turns app analytics, progression and attribution calls into entries of one outbox, told apart by
 * service name. The collection switch holds back only user properties and logged events;
 * progression and attribution entries ignore it. Callbacks run before the call that received them
 * returns, and an empty callback is skipped.
 */
#include "platform/services/local_analytics.h"

#include <cstdio>
#include <random>

#include "platform/base/log.h"
#include "platform/base/settings.h"

namespace ck {

namespace {

const char* StatusName(ProgressionAnalytics::Status status) {
  switch (status) {
    case ProgressionAnalytics::Status::Start:
      return "start";
    case ProgressionAnalytics::Status::Complete:
      return "complete";
    case ProgressionAnalytics::Status::Fail:
      return "fail";
  }
  return "?";
}

std::string MadeUpInstanceId() {
  std::random_device device;
  char text[17];
  // Each draw prints as eight hexadecimal digits, so the 16 characters and the terminator exactly
  // fill the 17 bytes.
  std::snprintf(text, sizeof text, "%08x%08x", device(), device());
  return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::shared_ptr<AnalyticsOutbox> outbox)
    : outbox_(std::move(outbox)), instanceId_(MadeUpInstanceId()) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(int status)> done) {
  if (done) done(0);
}

void LocalAnalytics::DefaultInstance() { outbox_->Add("app", "app_instance"); }

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  // Recorded whatever the new state, so the outbox also shows when collection was turned off.
  outbox_->Add("app", "collection", {{"enabled", enabled}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (collectionEnabled_) outbox_->Add("app", "user_property", {{std::string(name), std::string(value)}});
}

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
  if (!collectionEnabled_) return;
  // Starts as an object because a default-constructed JSON value is null, which is what an event
  // without parameters would otherwise pass on.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  outbox_->Add("app", name, values);
}

void LocalAnalytics::FetchInstanceId(std::function<void(InstanceId)> done) {
  if (done) done(InstanceId{InstanceId::Outcome::Fetched, instanceId_, ""});
}

void LocalAnalytics::Initialize() { outbox_->Add("progression", "initialize"); }

void LocalAnalytics::SendProgression(ProgressionAnalytics::Status status, std::string_view name) {
  outbox_->Add("progression", name, {{"status", StatusName(status)}});
}

void LocalAnalytics::Start(const Config& config) {
  // Only an accepted token sets the flag: later calls then do nothing, whereas after a refused
  // token Start may be tried again.
  if (attributionStarted_) return;
  if (!Settings::IsAttributionToken(config.appToken)) {
    Log::Warning(
        "attribution: the setting \"attribution_token\" is missing or is not 12 lowercase letters and digits; "
        "attribution stays off");
    return;
  }
  attributionStarted_ = true;
  outbox_->Add("attribution", "start", {{"environment", config.environment}});
}

bool LocalAnalytics::AttributionStarted() const { return attributionStarted_; }

}  // namespace ck
