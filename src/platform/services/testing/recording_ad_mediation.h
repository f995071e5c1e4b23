#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/ad_mediation.h"

namespace ck {

// Test double: readiness is whatever the test sets, and every call is recorded.
class RecordingAdMediation : public AdMediation {
 public:
  bool rewardedReady = false;
  bool interstitialReady = false;
  int launchCount = 0;
  std::string launchKey;  // of the last Launch
  std::vector<AdUnit> launchUnits;
  int rewardedPlays = 0;
  int interstitialPlays = 0;
  int interstitialFetches = 0;
  // Every call in order: "Launch", "RewardedReady", "PlayRewarded", "InterstitialReady",
  // "PlayInterstitial", "FetchInterstitial".
  std::vector<std::string> calls;
  // Runs inside PlayRewarded, so a test can look at the game at the moment the video
  // starts (a reward must already be granted then).
  std::function<void()> onPlayRewarded;

  void Launch(std::string_view appKey, std::span<const AdUnit> units) override;
  bool RewardedReady() override;
  void PlayRewarded() override;
  bool InterstitialReady() override;
  void PlayInterstitial() override;
  void FetchInterstitial() override;
  // What the test says: an ad starts or stops covering the screen (and holding the clock).
  void Showing(bool showing) { Covering(showing); }
};

}  // namespace ck
