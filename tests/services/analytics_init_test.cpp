/*
 * Start-up of the analytics, progression and attribution components is checked through the ordered
 * list of calls that the scene's recording services keep. Stepping the scene runs the components'
 * start and hands finished work to the main thread. Where threads matter, the services hold their
 * completions back and the test runs them on a worker, which shows what may happen there and what
 * has to wait for the next step.
 */
#include "services/analytics_init.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/test_scene.h"
#include "services/attribution_init.h"
#include "services/progression_reporter.h"

namespace ck {
namespace {

using testing::ElementsAre;

class AnalyticsStartTest : public testing::Test {
 protected:
  AnalyticsStartTest() { Log::SetStderr(false); }
  ~AnalyticsStartTest() override {
    Log::SetStderr(true);
    // The instance is static and outlives the scene, so it is cleared for the next test.
    ProgressionReporter::instance = nullptr;
  }

  TestScene scene;
  // Declared after the scene, so the capture ends before the scene is torn down.
  Log::Capture log;
};

TEST_F(AnalyticsStartTest, AvailableDependenciesSetUpTheAppServiceAndBringItUp) {
  AnalyticsInit& init = scene.CreateObject("Analytics").AddComponent<AnalyticsInit>();
  scene.Step(0.02_s);  // Start's completion is handed to the main thread
  scene.Step(0.02_s);
  EXPECT_TRUE(init.analyticsInitialized);
  // The dependencies are checked twice. The first check leads to the collection and user property
  // calls, the second to DefaultInstance.
  EXPECT_THAT(scene.services.Entries(), ElementsAre("app:CheckAndFixDependencies", "app:SetCollectionEnabled true",
                                                    "app:SetUserProperty sign_up_method=Google",
                                                    "app:CheckAndFixDependencies", "app:DefaultInstance"));
  EXPECT_TRUE(log.Contains("Enabling data collection."));
  EXPECT_TRUE(log.Contains("Set user properties."));
}

TEST_F(AnalyticsStartTest, UnavailableDependenciesOnlyLogTheStatus) {
  scene.services.dependencyStatus = 3;
  AnalyticsInit& init = scene.CreateObject("Analytics").AddComponent<AnalyticsInit>();
  scene.Step(0.02_s);
  scene.Step(0.02_s);
  EXPECT_FALSE(init.analyticsInitialized);
  // Only the two set-up calls drop out; DefaultInstance is still reached, since it does not depend
  // on the status.
  EXPECT_THAT(scene.services.Entries(),
              ElementsAre("app:CheckAndFixDependencies", "app:CheckAndFixDependencies", "app:DefaultInstance"));
  // Both checks meet the bad status, yet just one of them reports it.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], testing::AllOf(testing::StartsWith("error: "), testing::HasSubstr("status 3")));
}

TEST_F(AnalyticsStartTest, TheWakeUpCheckMayCompleteOnAWorkerThread) {
  scene.services.holdCompletions = true;
  AnalyticsInit& init = scene.CreateObject("Analytics").AddComponent<AnalyticsInit>();
  scene.Begin();
  // Only the wake-up check is pending at this point, so entry 0 is its completion.
  ASSERT_EQ(scene.services.heldCompletions.size(), 1u);
  std::thread worker(scene.services.heldCompletions[0]);
  // Joining first makes the worker's write to the flag visible here without a race.
  worker.join();
  EXPECT_TRUE(init.analyticsInitialized);
}

struct InstanceIdCase {
  AppAnalytics::InstanceId result;
  // The whole line as captured, with its level in front. Even a failed fetch is logged as info.
  const char* logged;
};

TEST_F(AnalyticsStartTest, TheInstanceIdIsLoggedOnTheMainThreadOnceFetched) {
  using Outcome = AppAnalytics::InstanceId::Outcome;
  const InstanceIdCase cases[] = {
      {{Outcome::Fetched, "abc123", ""}, "info: App instance ID: abc123"},
      {{Outcome::Cancelled, "", ""}, "info: App instance ID fetch was canceled."},
      {{Outcome::Failed, "", "offline"}, "info: Encounted an error fetching app instance ID offline"},
  };
  AnalyticsInit& init = scene.CreateObject("Analytics").AddComponent<AnalyticsInit>();
  scene.Step(0.02_s);
  // Held back only after the start-up step, so that the checks made there complete as usual.
  scene.services.holdCompletions = true;
  for (const InstanceIdCase& c : cases) {
    // Drops the completion of the case before, so that entry 0 below belongs to this fetch.
    scene.services.heldCompletions.clear();
    scene.services.instanceId = c.result;
    Log::Capture lines;
    std::shared_future<AppAnalytics::InstanceId> pending = init.DisplayAnalyticsInstanceId();
    std::thread worker(scene.services.heldCompletions.at(0));
    worker.join();
    EXPECT_EQ(pending.get().outcome, c.result.outcome);
    EXPECT_TRUE(lines.Lines().empty()) << c.logged;  // not from the worker
    // The worker only queued the line; this step runs it on the main thread.
    scene.Step(0.02_s);
    EXPECT_THAT(lines.Lines(), ElementsAre(c.logged));
  }
}

TEST_F(AnalyticsStartTest, LogEventPostsTheScore) {
  AnalyticsInit& init = scene.CreateObject("Analytics").AddComponent<AnalyticsInit>();
  // Drops what adding the component has already recorded, leaving the event alone in the list.
  scene.services.Clear();
  init.LogEvent();
  EXPECT_THAT(scene.services.Entries(), ElementsAre("app:LogEvent post_score level_num=1"));
}

TEST_F(AnalyticsStartTest, ProgressionStartsBeforeItsServiceIsInitialisedAndEndsWhenTheGameQuits) {
  ProgressionReporter& reporter = scene.CreateObject("Progression").AddComponent<ProgressionReporter>();
  scene.Step(0.02_s);
  EXPECT_EQ(ProgressionReporter::instance.Get(), &reporter);
  // Hiding the object reports an End and showing it a new Start, but Initialize is not repeated.
  // Shutdown then reports the last End.
  reporter.gameObject().SetActive(false);
  reporter.gameObject().SetActive(true);
  scene.Shutdown();
  EXPECT_THAT(scene.services.Entries(),
              ElementsAre("progression:complete Start", "progression:Initialize", "progression:complete End",
                          "progression:complete Start", "progression:complete End"));
}

TEST_F(AnalyticsStartTest, AttributionStartsWithTheTokenSettingInProduction) {
  Settings settings;
  settings.Set("attribution_token", "abcdef123456");
  scene.UseService<const Settings>(settings);
  scene.CreateObject("Attribution").AddComponent<AttributionInit>();
  scene.Step(0.02_s);
  EXPECT_THAT(scene.services.Entries(), ElementsAre("attribution:Start production"));
  // The recorded entry names only the environment, so the token is compared separately.
  EXPECT_EQ(scene.services.startedToken, "abcdef123456");
}

}  // namespace
}  // namespace ck
