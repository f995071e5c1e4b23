/*
 * Makes the ad controller and the start-up, reporting and log-mail objects, then ties the ads to
 * the game's menus. Create must come first, since Wire dereferences the controller it leaves in
 * record_. Wire takes the menus from the flow record.
 */
#include "assembly/services_assembly.h"

#include "assembly/tuning.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "services/ad_intersti.h"
#include "services/analytics_init.h"
#include "services/attribution_init.h"
#include "services/controller_ad_rewarded.h"
#include "services/email_log.h"
#include "services/interstitial_ad.h"
#include "services/progression_reporter.h"

namespace ck {

void ServicesAssembly::Create(AssemblyContext& context) {
  Scene& scene = context.scene;
  record_.adController = scene.CreateObject("AdController").AddComponent<ControllerAdRewarded>();
  scene.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
  scene.CreateObject("ProgressionReporter").AddComponent<ProgressionReporter>();
  scene.CreateObject("AttributionInit").AddComponent<AttributionInit>();
  scene.CreateObject("EmailLog").AddComponent<EmailLog>().mail = context.tuning.services.mailRecipient;
}

void ServicesAssembly::Wire(AssemblyContext& context) {
  const FlowRecord& flow = context.Of<FlowRecord>();
  ControllerAdRewarded& controller = *record_.adController;
  controller.rewardedMenu = flow.rewardedMenu;
  // The button, the earnings panel and the menu are each tested first, so a scene built without
  // one of them loses just that ad hook.
  if (flow.tripleRewardButton) {
    flow.tripleRewardButton->onClick.AddOn(record_.adController, [](ControllerAdRewarded& ads) { ads.Rewarded(0); });
  }
  // Every second showing of the earnings brings an interstitial; the menu loads the next.
  if (flow.rewardPanel) flow.rewardPanel->AddComponent<InterstitialAd>().controllerAdRewarded = controller;
  // The menu's component knows nothing of the controller: its event carries the call to load an
  // interstitial.
  if (flow.menu) {
    flow.menu->AddComponent<AdIntersti>().event.Add(record_.adController, &ControllerAdRewarded::InitLoadInterstitial);
  }
}

}  // namespace ck
