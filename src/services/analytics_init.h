#pragma once

#include <atomic>
#include <future>

#include "platform/core/behaviour.h"
#include "platform/services/app_analytics.h"

namespace ck {

// Starts the app analytics service.
class AnalyticsInit : public Behaviour<AnalyticsInit> {
 public:
  // Set by the wake-up check, which may complete on a worker thread (a real service must
  // complete it before the component goes; the local one does so at once). Nothing else
  // in the game reads it.
  std::atomic<bool> analyticsInitialized = false;

  AnalyticsInit() = default;
  AnalyticsInit(const AnalyticsInit& other);

  void Awake() override;
  void Start() override;

  void InitializeAnalytics();
  // Logs the id, or why there is none, on the main thread once the fetch ends.
  std::shared_future<AppAnalytics::InstanceId> DisplayAnalyticsInstanceId();
  // Offered to the scene: "post_score" with "level_num" = 1.
  void LogEvent();
};

}  // namespace ck
