#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/core/clock_holds.h"

namespace ck {

enum class AdUnit { Banner, Interstitial, RewardedVideo };

// The advertising mediation service as the game uses it. Plays never report back: the
// game grants its reward when it asks for the video.
class AdMediation {
 public:
  // What a scene given no ad service uses: nothing is ever ready, so nothing plays.
  static AdMediation& None();

  virtual ~AdMediation();

  // Starts the service with the application key and the units to use.
  virtual void Launch(std::string_view appKey, std::span<const AdUnit> units) = 0;
  virtual bool RewardedReady() = 0;
  virtual void PlayRewarded() = 0;
  virtual bool InterstitialReady() = 0;
  virtual void PlayInterstitial() = 0;
  // Loads an interstitial in the background.
  virtual void FetchInterstitial() = 0;

  // The clock an ad holds while it covers the screen (a scene's, Scene::Holds): the game
  // stands still meanwhile, since the player cannot act through it. Until one is given an
  // ad holds nothing; an ad showing when another is given moves its hold there.
  void HoldsClock(std::shared_ptr<ClockHolds> clock);

 protected:
  // The service says when an ad starts and stops covering the screen.
  void Covering(bool covering);

 private:
  std::shared_ptr<ClockHolds> clock_;
  bool covering_ = false;
};

}  // namespace ck
