/*
 * Holds a clock while an ad covers the screen, and supplies the silent service behind None(). The
 * ad object's own address identifies its hold when placing and releasing it.
 */
#include "platform/services/ad_mediation.h"

#include <utility>

namespace ck {

namespace {

class NoAdMediation : public AdMediation {
 public:
  void Launch(std::string_view, std::span<const AdUnit>) override {}
  bool RewardedReady() override { return false; }
  void PlayRewarded() override {}
  bool InterstitialReady() override { return false; }
  void PlayInterstitial() override {}
  void FetchInterstitial() override {}
};

}  // namespace

AdMediation& AdMediation::None() {
  static NoAdMediation none;
  return none;
}

// A service that goes while an ad shows must not hold the game for good.
AdMediation::~AdMediation() { Covering(false); }

void AdMediation::HoldsClock(std::shared_ptr<ClockHolds> clock) {
  // The old clock must be released before the pointer is replaced, or it would keep this hold.
  if (covering_ && clock_) clock_->Release(this);
  clock_ = std::move(clock);
  if (covering_ && clock_) clock_->Place(this);
}

void AdMediation::Covering(bool covering) {
  // Recorded even without a clock, so that HoldsClock can place the hold later.
  covering_ = covering;
  if (!clock_) return;
  if (covering) {
    clock_->Place(this);
  } else {
    clock_->Release(this);
  }
}

}  // namespace ck
