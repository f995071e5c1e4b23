#pragma once

#include <span>
#include <string_view>

namespace ck {

enum class AdUnit { Banner, Interstitial, RewardedVideo };

// The advertising mediation service as the game uses it. Plays never report back: the
// game grants its reward when it asks for the video.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // Starts the service with the application key and the units to use.
  virtual void Launch(std::string_view appKey, std::span<const AdUnit> units) = 0;
  virtual bool RewardedReady() = 0;
  virtual void PlayRewarded() = 0;
  virtual bool InterstitialReady() = 0;
  virtual void PlayInterstitial() = 0;
  // Loads an interstitial in the background.
  virtual void FetchInterstitial() = 0;
  // True while an ad covers the screen; the scene stands still meanwhile, since the player
  // cannot act through it.
  virtual bool Showing() const { return false; }
};

}  // namespace ck
