#include "platform/core/service_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/settings.h"
#include "platform/core/scene.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/mailer.h"
#include "platform/services/testing/memory_preference_store.h"
#include "platform/services/testing/recording_analytics.h"

namespace ck {
namespace {

// A scene given nothing still runs its components: each service it is asked for discards.
TEST(ServiceRegistryTest, AServiceNotGivenIsItsStandInThatDiscardsWhatItIsTold) {
  Scene scene;
  PreferenceStore& prefs = scene.Service<PreferenceStore>();
  EXPECT_EQ(&prefs, &PreferenceStore::None());
  prefs.WriteInt("Money", 40);
  // The 40 written above is dropped, so the read gives back its own fallback, 7.
  EXPECT_EQ(prefs.ReadInt("Money", 7), 7);

  AdMediation& ads = scene.Service<AdMediation>();
  ads.Launch("0a1b2c3d4", {});
  EXPECT_FALSE(ads.RewardedReady());
  EXPECT_FALSE(ads.InterstitialReady());

  EXPECT_FALSE(scene.Service<const Settings>().Get("ad_app_key"));
  std::optional<std::string> mailError;
  scene.Service<Mailer>().Send({}, [&](const std::string& error) { mailError = error; });
  EXPECT_FALSE(scene.Service<Mailer>().Configured());
  EXPECT_NE(mailError.value_or(""), "");
}

TEST(ServiceRegistryTest, AGivenServiceIsFoundByItsInterfaceAndALaterOneReplacesIt) {
  Scene scene;
  MemoryPreferenceStore first;
  MemoryPreferenceStore second;
  RecordingAnalytics analytics;  // one double standing for two interfaces
  scene.UseService<PreferenceStore>(first);
  scene.UseService<AppAnalytics>(analytics);
  scene.UseService<ProgressionAnalytics>(analytics);
  EXPECT_EQ(&scene.Service<PreferenceStore>(), &first);
  EXPECT_EQ(&scene.Service<AppAnalytics>(), &analytics);
  EXPECT_EQ(&scene.Service<ProgressionAnalytics>(), &analytics);
  EXPECT_EQ(&scene.Service<Attribution>(), &Attribution::None());

  scene.UseService<PreferenceStore>(second);
  scene.Service<PreferenceStore>().WriteInt("Money", 40);
  EXPECT_EQ(second.ReadInt("Money", 0), 40);
  // The write went to the later store alone; the replaced one no longer hears anything.
  EXPECT_FALSE(first.HasKey("Money"));
}

}  // namespace
}  // namespace ck
