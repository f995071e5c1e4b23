/*
 * Simulates an ad service with a clock of its own that moves only through Advance. Launch
 * registers the units and stamps the start of their loads; the ready checks compare those stamps
 * with the clock, and a play opens an overlay whose countdown Advance runs down. Overlays open in
 * ShowOverlay and end in CloseOverlay, which keeps the Covering calls paired. Launch has to
 * succeed before a play can do anything.
 */
#include "platform/services/local_ad_mediation.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/log.h"
#include "platform/base/settings.h"

namespace ck {

namespace {

// Sums of frame times drift; a load due "after 2 s" is ready after frames adding up to 2.
constexpr Seconds kClockSlack{1e-9};

}  // namespace

// "delay:2.5" gives AfterDelay with 2.5 seconds. "delay:" and "delay:2s" give nullopt, since the
// number must fill the rest of the text.
std::optional<LocalAdMediation::ReadinessSetting> LocalAdMediation::ParseReadiness(std::string_view text) {
  if (text == "always") return ReadinessSetting{Readiness::Always, 0};
  if (text == "never") return ReadinessSetting{Readiness::Never, 0};
  constexpr std::string_view kDelay = "delay:";
  if (text.substr(0, kDelay.size()) != kDelay) return std::nullopt;
  const std::string_view number = text.substr(kDelay.size());
  double seconds = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
  // from_chars also accepts "inf" and "nan", hence the separate test for a finite value.
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(seconds) ||
      seconds < 0)
    return std::nullopt;
  return ReadinessSetting{Readiness::AfterDelay, seconds};
}

void LocalAdMediation::Launch(std::string_view appKey, std::span<const AdUnit> units) {
  if (launched_) {
    Log::Info("ads: the service is already running; a second launch changes nothing");
    return;
  }
  if (!Settings::IsAdAppKey(appKey)) {
    // A refused key leaves launched_ false, so a later Launch with a valid key still works; the
    // warning appears once.
    if (!warnedAboutKey_) {
      Log::Warning(appKey.empty() ? "ads: the setting \"ad_app_key\" is not set (settings.ini or CK_AD_APP_KEY); "
                                    "no ads will be available"
                                  : "ads: the setting \"ad_app_key\" is not 9 lowercase hexadecimal characters; "
                                    "no ads will be available");
    }
    warnedAboutKey_ = true;
    return;
  }
  launched_ = true;
  units_.assign(units.begin(), units.end());
  // Both stamps are set even if a unit was not passed in, because UnitReady checks the
  // registration separately.
  rewardedLoadStartedAt_ = clock_;
  interstitialLoadStartedAt_ = clock_;
}

bool LocalAdMediation::RewardedReady() { return UnitReady(AdUnit::RewardedVideo, rewardedLoadStartedAt_); }

void LocalAdMediation::PlayRewarded() {
  if (!RewardedReady()) {
    Log::Info("ads: no rewarded video is ready; nothing to play");
    return;
  }
  ++rewardedPlays_;
  ShowOverlay(Overlay::Rewarded, kRewardedSeconds);
}

bool LocalAdMediation::InterstitialReady() { return UnitReady(AdUnit::Interstitial, interstitialLoadStartedAt_); }

void LocalAdMediation::PlayInterstitial() {
  if (!InterstitialReady()) {
    Log::Info("ads: no interstitial is loaded; nothing to show");
    return;
  }
  ++interstitialPlays_;
  // The loaded ad is used up. In AfterDelay mode the next one becomes ready only after a
  // FetchInterstitial and the full delay.
  interstitialLoadStartedAt_ = Seconds{-1};
  ShowOverlay(Overlay::Interstitial, kInterstitialSeconds);
}

void LocalAdMediation::FetchInterstitial() {
  if (!launched_ || !Registered(AdUnit::Interstitial)) return;
  // A load under way keeps its start: with a delay of 2, fetches at 10 and 11 seconds still give
  // an ad at 12.
  if (interstitialLoadStartedAt_ < Seconds{}) interstitialLoadStartedAt_ = clock_;
}

void LocalAdMediation::SetReadiness(Readiness mode, Seconds delay) {
  mode_ = mode;
  delay_ = delay >= Seconds{} ? delay : Seconds{};  // also catches NaN
}

void LocalAdMediation::SetInstantPlay(bool instant) { instantPlay_ = instant; }

void LocalAdMediation::Advance(Seconds realTime) {
  // Written as a negation so that NaN is refused as well; added to the clock, it would spoil each
  // later comparison.
  if (!(realTime > Seconds{})) return;
  clock_ += realTime;
  // A rewarded video that has run out stays open with 0 seconds left, and returning here keeps it
  // from being counted as completed again.
  if (overlay_ == Overlay::None || overlaySecondsLeft_ <= Seconds{}) return;
  overlaySecondsLeft_ -= realTime;
  if (overlaySecondsLeft_ > kClockSlack) return;
  // Setting exactly zero clears a remainder within the slack, which Closable would otherwise take
  // for a video still running.
  overlaySecondsLeft_ = Seconds{};
  if (overlay_ == Overlay::Rewarded) {
    ++rewardedCompletions_;
  } else {
    CloseOverlay();
  }
}

bool LocalAdMediation::Close() {
  if (!Closable()) {
    if (overlay_ == Overlay::Rewarded) Log::Info("ads: the rewarded video closes once it has played to the end");
    return false;
  }
  CloseOverlay();
  return true;
}

bool LocalAdMediation::Launched() const { return launched_; }

bool LocalAdMediation::OverlayShowing() const { return overlay_ != Overlay::None; }

Seconds LocalAdMediation::OverlaySecondsLeft() const {
  return overlay_ == Overlay::None ? Seconds{} : overlaySecondsLeft_;
}

const char* LocalAdMediation::OverlayKind() const {
  switch (overlay_) {
    case Overlay::Rewarded:
      return "rewarded";
    case Overlay::Interstitial:
      return "interstitial";
    case Overlay::None:
      break;
  }
  return "";
}

bool LocalAdMediation::Closable() const {
  return overlay_ == Overlay::Interstitial || (overlay_ == Overlay::Rewarded && overlaySecondsLeft_ <= Seconds{});
}

int LocalAdMediation::RewardedPlays() const { return rewardedPlays_; }

int LocalAdMediation::RewardedCompletions() const { return rewardedCompletions_; }

int LocalAdMediation::InterstitialPlays() const { return interstitialPlays_; }

bool LocalAdMediation::Registered(AdUnit unit) const {
  return std::find(units_.begin(), units_.end(), unit) != units_.end();
}

// Always and Never ignore the stamp. For AfterDelay a negative stamp means no load, and the slack
// absorbs rounding: a load begun at 10 with a delay of 2 is ready at 11.9999999995 but not at
// 11.99.
bool LocalAdMediation::Loaded(Seconds loadStartedAt) const {
  switch (mode_) {
    case Readiness::Always:
      return true;
    case Readiness::Never:
      return false;
    case Readiness::AfterDelay:
      return loadStartedAt >= Seconds{} && clock_ - loadStartedAt + kClockSlack >= delay_;
  }
  return false;
}

bool LocalAdMediation::UnitReady(AdUnit unit, Seconds loadStartedAt) const {
  return launched_ && Registered(unit) && overlay_ == Overlay::None && Loaded(loadStartedAt);
}

void LocalAdMediation::ShowOverlay(Overlay kind, Seconds length) {
  overlay_ = kind;
  overlaySecondsLeft_ = length;
  Covering(true);
  // With instant play the overlay opens and closes within this call, so Covering still gets both
  // its true and its false, and a rewarded video counts as completed.
  if (!instantPlay_) return;
  if (kind == Overlay::Rewarded) ++rewardedCompletions_;
  CloseOverlay();
}

void LocalAdMediation::CloseOverlay() {
  // The next video starts loading when the player closes the last one.
  if (overlay_ == Overlay::Rewarded) rewardedLoadStartedAt_ = clock_;
  overlay_ = Overlay::None;
  overlaySecondsLeft_ = Seconds{};
  Covering(false);
}

}  // namespace ck
