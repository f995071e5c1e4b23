/*
 * Logs each call by name first, then updates counters or returns a flag the test set; a play is
 * recorded even when its ready flag is false.
 */
#include "platform/services/testing/recording_ad_mediation.h"

namespace ck {

void RecordingAdMediation::Launch(std::string_view appKey, std::span<const AdUnit> units) {
  calls.emplace_back("Launch");
  ++launchCount;
  launchKey = appKey;
  // Copied, since a span does not own its units; a second Launch replaces the list.
  launchUnits.assign(units.begin(), units.end());
}

bool RecordingAdMediation::RewardedReady() {
  calls.emplace_back("RewardedReady");
  return rewardedReady;
}

void RecordingAdMediation::PlayRewarded() {
  calls.emplace_back("PlayRewarded");
  ++rewardedPlays;
  // Runs last, so the callback already finds this play in calls and rewardedPlays.
  if (onPlayRewarded) onPlayRewarded();
}

bool RecordingAdMediation::InterstitialReady() {
  calls.emplace_back("InterstitialReady");
  return interstitialReady;
}

void RecordingAdMediation::PlayInterstitial() {
  calls.emplace_back("PlayInterstitial");
  ++interstitialPlays;
}

void RecordingAdMediation::FetchInterstitial() {
  calls.emplace_back("FetchInterstitial");
  ++interstitialFetches;
}

}  // namespace ck
