#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/game_time.h"
#include "platform/services/ad_mediation.h"

namespace ck {

// The ad network of a desktop build, simulated: an ad is a full-screen overlay with a
// countdown and a close button that the app draws, and readiness is set so both the
// "ready" and the "not available" paths can be played.
//
// Nothing is ready before a Launch with a valid key ("ad_app_key" setting, checked with
// Settings::IsAdAppKey), for a unit not given to Launch, or while an overlay shows.
// Readiness modes:
//   Always     every launched unit is ready;
//   Never      nothing is ever ready;
//   AfterDelay a unit becomes ready `delay` seconds of unscaled time (see Advance) after
//              it starts loading. Rewarded videos load at Launch and again when their
//              overlay closes; interstitials load at Launch and on FetchInterstitial, and
//              a play uses the loaded one up.
// A play when nothing is ready is ignored, with an info line.
//
// Closing: an interstitial may be closed at any moment and closes itself when its
// countdown ends. A rewarded video cannot be skipped: its close button works once the
// countdown has run out, the video then counts as completed, and the overlay stays until
// the player closes it. The game grants its reward when it asks for the video, so a video
// that could be closed early would pay for an ad nobody watched.
//
// While an overlay shows it holds the clock given to HoldsClock, so the game stands still.
class LocalAdMediation : public AdMediation {
 public:
  enum class Readiness { Always, Never, AfterDelay };
  struct ReadinessSetting {
    Readiness mode = Readiness::Always;
    double delaySeconds = 0;
  };
  // "always", "never" or "delay:SECONDS" (a finite number of 0 or more); else nullopt.
  static std::optional<ReadinessSetting> ParseReadiness(std::string_view text);

  static constexpr Seconds kRewardedSeconds{5};
  static constexpr Seconds kInterstitialSeconds{3};

  void Launch(std::string_view appKey, std::span<const AdUnit> units) override;
  bool RewardedReady() override;
  void PlayRewarded() override;
  bool InterstitialReady() override;
  void PlayInterstitial() override;
  void FetchInterstitial() override;

  // The delay counts only for AfterDelay. Loads already under way keep their start.
  void SetReadiness(Readiness mode, Seconds delay = {});
  // Headless runs: a play completes at once and no overlay shows.
  void SetInstantPlay(bool instant);
  // Moves the service's clock on by unscaled (real) time; counts the overlay down, closes
  // an interstitial at 0 and marks a rewarded video completed there.
  void Advance(Seconds realTime);
  // The player's close button. True when it closed the overlay; false when nothing shows
  // or the rewarded video still runs.
  bool Close();

  bool Launched() const;
  bool OverlayShowing() const;
  Seconds OverlaySecondsLeft() const;
  // "rewarded" or "interstitial" while an overlay shows, "" otherwise.
  const char* OverlayKind() const;
  // True while an overlay shows that Close would close.
  bool Closable() const;
  int RewardedPlays() const;
  // Rewarded videos that played to the end of their countdown.
  int RewardedCompletions() const;
  int InterstitialPlays() const;

 private:
  enum class Overlay { None, Rewarded, Interstitial };

  bool Registered(AdUnit unit) const;
  bool Loaded(Seconds loadStartedAt) const;
  bool UnitReady(AdUnit unit, Seconds loadStartedAt) const;
  void ShowOverlay(Overlay kind, Seconds length);
  void CloseOverlay();

  Readiness mode_ = Readiness::Always;
  Seconds delay_;
  bool instantPlay_ = false;
  bool launched_ = false;
  bool warnedAboutKey_ = false;
  std::vector<AdUnit> units_;
  Seconds clock_;
  Seconds rewardedLoadStartedAt_;
  // Negative: no interstitial is loading or loaded.
  Seconds interstitialLoadStartedAt_{-1};
  Overlay overlay_ = Overlay::None;
  Seconds overlaySecondsLeft_;
  int rewardedPlays_ = 0;
  int rewardedCompletions_ = 0;
  int interstitialPlays_ = 0;
};

}  // namespace ck
