/*
 * Alternates on a stored counter: starting from 0, the first opening writes 1 and returns, the
 * second sends the event, asks the controller for an interstitial and writes 0.
 */
#include "services/interstitial_ad.h"

#include "platform/core/scene.h"
#include "platform/services/event_analytics.h"
#include "platform/services/preference_store.h"
#include "save/preference_keys.h"
#include "services/controller_ad_rewarded.h"

namespace ck {

void InterstitialAd::OnEnable() { Init(); }

void InterstitialAd::Init() {
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  const int openings = prefs.ReadInt(PreferenceKey::Interstitial, 0);
  // A stored count above 1 also goes on to the reset.
  if (openings < 1) {
    prefs.WriteInt(PreferenceKey::Interstitial, openings + 1);
    return;
  }
  // The event and the reset happen even when no interstitial is loaded.
  scene().Service<EventAnalytics>().SendEvent("Interstitial");
  if (controllerAdRewarded) controllerAdRewarded->InitShowInterstitial();
  prefs.WriteInt(PreferenceKey::Interstitial, 0);
}

}  // namespace ck
