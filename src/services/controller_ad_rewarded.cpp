/*
 * Launches the ad service from the first controller to start and passes requests from the scene on
 * to it. Rewarded checks availability through the static RewardedAvailable, which also reports the
 * analytics events, then grants the reward and plays the video. Interstitials are shown and
 * fetched by separate calls.
 */
#include "services/controller_ad_rewarded.h"

#include "flow/rewarded_menu.h"
#include "platform/base/settings.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/event_analytics.h"

namespace ck {

namespace {
constexpr AdUnit kAdUnits[] = {AdUnit::Banner, AdUnit::Interstitial, AdUnit::RewardedVideo};
constexpr int kTripledReward = 3;
}  // namespace

void ControllerAdRewarded::Start() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    // A later duplicate: launching again from here would restart the service.
    scene().Remove(gameObject());
    return;
  }
  // The key goes from the settings straight to the service; the service checks its form.
  scene().Service<AdMediation>().Launch(scene().Service<const Settings>().Get("ad_app_key").value_or(""), kAdUnits);
}

void ControllerAdRewarded::Rewarded(int /*index*/) {
  if (!RewardedAvailable(scene(), "get_triple_reward")) return;
  // The reward is granted before playback begins; with no menu assigned the video still plays.
  if (rewardedMenu) rewardedMenu->Reward(kTripledReward);
  scene().Service<AdMediation>().PlayRewarded();
}

void ControllerAdRewarded::InitShowInterstitial() {
  AdMediation& ads = scene().Service<AdMediation>();
  // When none is ready the call does nothing, and it does not fetch one either; that takes
  // InitLoadInterstitial.
  if (ads.InterstitialReady()) ads.PlayInterstitial();
}

void ControllerAdRewarded::InitLoadInterstitial() { scene().Service<AdMediation>().FetchInterstitial(); }

bool ControllerAdRewarded::RewardedAvailable(Scene& scene, const char* event) {
  EventAnalytics& analytics = scene.Service<EventAnalytics>();
  if (!scene.Service<AdMediation>().RewardedReady()) {
    analytics.SendEvent("not_available etc");
    return false;
  }
  analytics.SendEvent("success");
  // A null or empty event sends "success" alone.
  if (event && *event) analytics.SendEvent(event);
  return true;
}

}  // namespace ck
