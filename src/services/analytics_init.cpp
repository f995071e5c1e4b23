/*
 * Asks the analytics service for its dependency check twice, once from Awake and once from Start.
 * Awake's callback enables collection and sets the flag on whichever thread completes it, while
 * Start's posts the DefaultInstance call to the main thread whatever the status. The instance id
 * fetch likewise queues its logging there but fills its future directly.
 */
#include "services/analytics_init.h"

#include <memory>
#include <string>

#include "platform/base/log.h"
#include "platform/base/main_thread_queue.h"
#include "platform/core/scene.h"

namespace ck {

// An atomic cannot be copied, so the flag's value is loaded by hand; a field added to the class
// must be copied here too.
AnalyticsInit::AnalyticsInit(const AnalyticsInit& other)
    : Behaviour(other), analyticsInitialized(other.analyticsInitialized.load()) {}

void AnalyticsInit::Awake() {
  // May complete on a worker thread: InitializeAnalytics touches only the service and the flag.
  scene().Service<AppAnalytics>().CheckAndFixDependencies([this](int status) {
    if (status == 0) {
      InitializeAnalytics();
    } else {
      Log::Error("analytics: the app analytics dependencies were not all resolved (status " + std::to_string(status) +
                 ")");
    }
  });
}

void AnalyticsInit::Start() {
  AppAnalytics& service = scene().Service<AppAnalytics>();
  // The callback holds the queue by shared pointer and does not capture this, so it can complete
  // after the component has gone.
  const std::shared_ptr<MainThreadQueue> mainThread = scene().MainThread();
  service.CheckAndFixDependencies(
      [&service, mainThread](int /*status*/) { mainThread->Post([&service] { service.DefaultInstance(); }); });
}

void AnalyticsInit::InitializeAnalytics() {
  AppAnalytics& service = scene().Service<AppAnalytics>();
  Log::Info("Enabling data collection.");
  service.SetCollectionEnabled(true);
  Log::Info("Set user properties.");
  service.SetUserProperty(AppAnalytics::kSignUpMethod, "Google");
  // Set last, so a thread that reads true knows the calls above have been made.
  analyticsInitialized = true;
}

std::shared_future<AppAnalytics::InstanceId> AnalyticsInit::DisplayAnalyticsInstanceId() {
  // A promise cannot be copied; sharing it lets the callback be copied and keeps the promise alive
  // until the fetch ends.
  auto fetched = std::make_shared<std::promise<AppAnalytics::InstanceId>>();
  std::shared_future<AppAnalytics::InstanceId> pending = fetched->get_future().share();
  const std::shared_ptr<MainThreadQueue> mainThread = scene().MainThread();
  scene().Service<AppAnalytics>().FetchInstanceId([fetched, mainThread](AppAnalytics::InstanceId result) {
    mainThread->Post([result] {
      switch (result.outcome) {
        case AppAnalytics::InstanceId::Outcome::Cancelled:
          Log::Info("App instance ID fetch was canceled.");
          break;
        case AppAnalytics::InstanceId::Outcome::Failed:
          Log::Info("Encounted an error fetching app instance ID " + result.error);
          break;
        case AppAnalytics::InstanceId::Outcome::Fetched:
          Log::Info("App instance ID: " + result.id);
          break;
      }
    });
    // Moved only after the posted lambda has taken its own copy. Setting the value here, not in
    // that lambda, means a main thread waiting on the future does not wait for its own queue.
    fetched->set_value(std::move(result));
  });
  return pending;
}

void AnalyticsInit::LogEvent() { scene().Service<AppAnalytics>().LogEvent("post_score", {{"level_num", 1}}); }

}  // namespace ck
