/*
 * Drives InterstitialAd and AdIntersti through panel openings, on a test scene whose ads,
 * analytics and preferences are recorded. The counter under PreferenceKey::Interstitial carries
 * state from one opening to the next: the first opening raises it to 1, the second sends the event
 * and sets it back to 0. AdIntersti keeps no such alternation and runs its actions on both
 * openings tested.
 */
#include "services/interstitial_ad.h"

#include <gtest/gtest.h>

#include "platform/test_scene.h"
#include "save/preference_keys.h"
#include "services/ad_intersti.h"
#include "services/controller_ad_rewarded.h"

namespace ck {
namespace {

struct Opening {
  int number;  // from a fresh install
  bool sendsEvent;
  int counterAfter;
};

TEST(InterstitialAdTest, AnInterstitialIsDueOnEverySecondOpeningOfItsPanel) {
  constexpr Opening kOpenings[] = {{1, false, 1}, {2, true, 0}, {3, false, 1}, {4, true, 0}};
  ControllerAdRewarded::instance = nullptr;
  TestScene scene;
  scene.ads.interstitialReady = true;
  ControllerAdRewarded& controller = scene.CreateObject("Ads").AddComponent<ControllerAdRewarded>();
  GameObject& panel = scene.CreateObject("Panel");
  // The panel is closed before the component is added, so the openings counted are the ones the
  // loop makes.
  panel.SetActive(false);
  panel.AddComponent<InterstitialAd>().controllerAdRewarded = controller;
  scene.Step(0.02_s);
  int plays = 0;
  for (const Opening& opening : kOpenings) {
    scene.analytics.Clear();
    panel.SetActive(true);
    if (opening.sendsEvent) ++plays;
    EXPECT_EQ(scene.analytics.Entries().size(), opening.sendsEvent ? 1u : 0u) << opening.number;
    EXPECT_EQ(scene.ads.interstitialPlays, plays) << opening.number;
    EXPECT_EQ(scene.prefs.ReadInt(PreferenceKey::Interstitial, 0), opening.counterAfter) << opening.number;
    panel.SetActive(false);
  }
  // The instance pointer is static and outlives the scene, so it is cleared for the next test.
  ControllerAdRewarded::instance = nullptr;
}

TEST(InterstitialAdTest, TheEventAndTheResetHappenWithNothingLoaded) {
  TestScene scene;
  // A stored 1 makes the opening at Begin the second one.
  scene.prefs.WriteInt(PreferenceKey::Interstitial, 1);
  scene.CreateObject("Panel").AddComponent<InterstitialAd>();
  scene.Begin();
  ASSERT_EQ(scene.analytics.Entries().size(), 1u);
  EXPECT_EQ(scene.analytics.Entries()[0], "Interstitial");
  EXPECT_EQ(scene.prefs.ReadInt(PreferenceKey::Interstitial, 0), 0);
  EXPECT_EQ(scene.ads.interstitialPlays, 0);
}

TEST(AdInterstiTest, RunsItsActionsOnEveryOpening) {
  TestScene scene;
  GameObject& panel = scene.CreateObject("Panel");
  int runs = 0;
  panel.AddComponent<AdIntersti>().event.Add([&] { ++runs; });
  scene.Begin();
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace ck
