#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/app_analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/progression_analytics.h"

namespace ck {

// Test double of the app analytics, progression and attribution services: every call is
// an entry such as "app:SetUserProperty sign_up_method=Google", "progression:complete Start"
// or "attribution:Start production". The asynchronous operations complete at once with
// the set status and id unless `holdCompletions`, in which case the test runs them.
class RecordingAnalytics : public AppAnalytics, public ProgressionAnalytics, public Attribution {
 public:
  int dependencyStatus = 0;
  InstanceId instanceId{InstanceId::Outcome::Fetched, "test-instance", ""};
  bool holdCompletions = false;
  std::vector<std::function<void()>> heldCompletions;
  std::string startedToken;  // of the last attribution Start

  void CheckAndFixDependencies(std::function<void(int status)> done) override;
  void DefaultInstance() override;
  void SetCollectionEnabled(bool enabled) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void LogEvent(std::string_view name, const Parameters& parameters) override;
  void FetchInstanceId(std::function<void(InstanceId)> done) override;

  void Initialize() override;
  void SendProgression(ProgressionAnalytics::Status status, std::string_view name) override;

  void Start(const Config& config) override;

  const std::vector<std::string>& Entries() const;
  void Clear();

 private:
  void Complete(std::function<void()> completion);

  std::vector<std::string> entries_;
};

}  // namespace ck
