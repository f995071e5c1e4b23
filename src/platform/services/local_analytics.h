#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/services/analytics_outbox.h"
#include "platform/services/app_analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/progression_analytics.h"

namespace ck {

// The app analytics, progression and attribution services of a desktop build: each call
// becomes a line of the shared analytics outbox (services "app", "progression",
// "attribution"); nothing leaves the machine. The asynchronous operations complete at once,
// on the calling thread.
//
// Events before Initialize / DefaultInstance are kept, as the real services queue them.
// Attribution starts only with a token of the right form (Settings::IsAttributionToken);
// otherwise it logs one warning naming the setting, never the value, and stays off.
class LocalAnalytics : public AppAnalytics, public ProgressionAnalytics, public Attribution {
 public:
  explicit LocalAnalytics(std::shared_ptr<AnalyticsOutbox> outbox);

  // App analytics.
  void CheckAndFixDependencies(std::function<void(int status)> done) override;
  void DefaultInstance() override;
  void SetCollectionEnabled(bool enabled) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void LogEvent(std::string_view name, const Parameters& parameters) override;
  void FetchInstanceId(std::function<void(InstanceId)> done) override;

  // Progression analytics.
  void Initialize() override;
  void SendProgression(ProgressionAnalytics::Status status, std::string_view name) override;

  // Attribution.
  void Start(const Config& config) override;

  bool AttributionStarted() const;

 private:
  std::shared_ptr<AnalyticsOutbox> outbox_;
  std::string instanceId_;  // made up once per start of the program
  bool collectionEnabled_ = true;
  bool attributionStarted_ = false;
};

}  // namespace ck
