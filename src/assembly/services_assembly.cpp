/*
 * Creates the objects for ads, analytics and the log mail, then connects the ad controller to the
 * scene. Create puts only the controller in the shared record. Wire reads what other builders
 * recorded there, so it must run after every create phase it depends on.
 */
#include "assembly/services_assembly.h"

#include "assembly/scene_record.h"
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
  context.record.adController = scene.CreateObject("AdController").AddComponent<ControllerAdRewarded>();
  scene.CreateObject("AnalyticsInit").AddComponent<AnalyticsInit>();
  scene.CreateObject("ProgressionReporter").AddComponent<ProgressionReporter>();
  scene.CreateObject("AttributionInit").AddComponent<AttributionInit>();
  scene.CreateObject("EmailLog").AddComponent<EmailLog>().mail = context.tuning.services.mailRecipient;
}

void ServicesAssembly::Wire(AssemblyContext& context) {
  const SceneRecord& record = context.record;
  // Dereferenced unchecked, so Create must have run first; the panels and buttons from other
  // builders are tested before use.
  ControllerAdRewarded& controller = *record.adController;
  controller.rewardedMenu = record.rewardedMenu;
  if (record.tripleRewardButton) {
    record.tripleRewardButton->onClick.AddOn(record.adController,
                                             [](ControllerAdRewarded& ads) { ads.Rewarded(0); });
  }
  // Every second showing of the earnings brings an interstitial; the menu loads the next.
  if (record.rewardPanel) record.rewardPanel->AddComponent<InterstitialAd>().controllerAdRewarded = controller;
  if (record.menu) {
    // The event goes on the menu object itself and calls the same controller that the earnings
    // button and the interstitial use.
    record.menu->AddComponent<AdIntersti>().event.Add(record.adController,
                                                      &ControllerAdRewarded::InitLoadInterstitial);
  }
}

}  // namespace ck
