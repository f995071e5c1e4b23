#include "app/headless_runner.h"

#include <iostream>

#include "app/app_services.h"
#include "app/report_file.h"
#include "app/stop_signals.h"
#include "autoplay/run_recorder.h"
#include "autoplay/shop_buyer.h"
#include "autoplay/tutorial_walker.h"
#include "flow/tutorial_manager.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "platform/ui/button.h"

namespace ck {

namespace {
// A run that has not ended after an hour of game time is reported as unfinished.
constexpr Seconds kMaxRun{3600.0};
// The most frames the player may take to get from one run's end to the next start.
constexpr int kMaxFramesToStart = 600;
// The most frames the player may spend in the shop between two runs.
constexpr int kMaxFramesShopping = 100000;
nlohmann::ordered_json PurchasesJson(const std::vector<ShopBuyer::Purchase>& purchases) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ShopBuyer::Purchase& purchase : purchases) {
    list.push_back({{"entry", purchase.entry}, {"level", purchase.level}, {"coins", purchase.coins}});
  }
  return list;
}

CardPicker::Policy CardPolicy(const std::string& text) {
  CardPicker::Policy policy = CardPicker::Policy::First;
  CardPicker::ParsePolicy(text, policy);  // the command line has checked it
  return policy;
}

}  // namespace

HeadlessRunner::HeadlessRunner(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services,
                               ReportFile* report)
    : options_(options),
      scene_(scene),
      battle_(battle),
      services_(services),
      cards_(scene, battle, CardPolicy(options.cardPolicy), options.seed.value_or(0)),
      report_(report) {
  if (options.autoplay)
    player_ = std::make_unique<Autoplayer>(scene, battle, options.aimError, options.seed.value_or(0));
  const std::optional<ShopBuyer::Policy> shopping = ShopBuyer::ParsePolicy(options.shopPolicy);
  if (options.autoplay && shopping && *shopping != ShopBuyer::Policy::None) {
    shop_ = std::make_unique<ShopBuyer>(scene, battle, *shopping, options.seed.value_or(0));
  }
}

int HeadlessRunner::Run() {
  StepFrame();  // the scene wakes and starts
  const long long runs = options_.runs.value_or(options_.frames ? -1 : 1);
  for (int run = 1; (runs < 0 || run <= runs) && FramesLeft(); ++run) {
    if (!PlayRun(run)) break;
  }
  if (!options_.runs && options_.frames) {
    while (FramesLeft()) StepFrame();  // --frames alone: use them all
  }
  services_.Analytics().FlushEvents();
  const int reportStatus = FinishReport();
  if (saveFailure_) {
    // Only the runs printed before it were stored; the one under way is not reported.
    std::cerr << "crossbow-keep: " << *saveFailure_ << "; the runs stop here\n";
    return 1;
  }
  if (reportStatus != 0) return reportStatus;
  if (const int signal = StopSignals::Received()) {
    Log::Info("stopped by signal " + std::to_string(signal) + "; the run in play is not reported");
    return StopSignals::ExitStatus(signal);
  }
  return 0;
}

int HeadlessRunner::FinishReport() {
  if (!report_ || report_->Finish()) return 0;
  std::cerr << "crossbow-keep: " << report_->Error() << "\n";
  return 2;
}

std::ostream& HeadlessRunner::Lines() const { return report_ && report_->ToStandardOutput() ? std::cerr : std::cout; }

bool HeadlessRunner::LetThePlayerStart() {
  int shopping = 0;
  if (shop_) shop_->BetweenRuns();
  for (int frame = 0; frame < kMaxFramesToStart && FramesLeft(); ++frame) {
    if (battle_.hud && battle_.hud->ActiveInHierarchy()) return true;
    // Shopping has a budget of its own: a rich save buys for a long while.
    if (shop_ && shopping < kMaxFramesShopping && shop_->Act()) {
      ++shopping;
      --frame;
    } else {
      player_->Act();
    }
    StepFrame();
  }
  return battle_.hud && battle_.hud->ActiveInHierarchy();
}

bool HeadlessRunner::PlayRun(int run) {
  if (!battle_.playButton || !battle_.continueButton || !battle_.rewardPanel) return false;
  RunRecorder recorder(scene_, battle_);
  TutorialWalker tutorial(scene_, battle_);  // a first launch meets the hints before wave 0
  const AdCounts adsBefore = CountAds();
  if (player_) {
    if (!LetThePlayerStart()) return false;
  } else {
    battle_.playButton->Press();
  }
  // What the player bought on the way to this run belongs to it.
  const std::vector<ShopBuyer::Purchase> purchases =
      shop_ ? shop_->TakePurchases() : std::vector<ShopBuyer::Purchase>{};
  const bool throughHints = InHints();
  recorder.Begin();
  const Seconds startedAt = scene_.Time().unscaledTime;
  while (!battle_.rewardPanel->ActiveInHierarchy() && FramesLeft() &&
         scene_.Time().unscaledTime - startedAt < kMaxRun) {
    // The card panels get the card hand's choice (its policy) before the player's first-button
    // rule; the hints ask for gestures of their own.
    if (!cards_.Step() && player_ && !InHints()) player_->Act();
    StepFrame();
    tutorial.Observe();
    recorder.Observe();
  }
  if (StopSignals::Received()) return false;  // ended from outside: not a run that finished
  // A player takes the tripled reward when it is offered; with no video it grants nothing.
  const bool earnings = battle_.rewardPanel->ActiveInHierarchy();
  if (earnings && battle_.tripleRewardButton && battle_.tripleRewardButton->gameObject().ActiveInHierarchy()) {
    if (player_) {
      TutorialWalker::Tap(scene_, *battle_.tripleRewardButton);
    } else {
      battle_.tripleRewardButton->Press();
    }
  }
  // A run is reported only once all it stored has been stored.
  if (SaveFailed()) return false;
  const RunRecorder::Summary summary = recorder.Finish();
  Lines() << RunRecorder::Line(run, summary) << std::endl;
  // Kept only for the report, and written out at once.
  if (report_) {
    nlohmann::ordered_json json = RunRecorder::Json(summary);
    json["purchases"] = PurchasesJson(purchases);
    json["tutorial"] = throughHints;
    const AdCounts ads = CountAds();
    json["ads"] = {{"rewarded", ads.rewarded - adsBefore.rewarded},
                   {"interstitial", ads.interstitial - adsBefore.interstitial},
                   {"not_available", ads.notAvailable - adsBefore.notAvailable}};
    if (!report_->Add(json)) return false;
  }
  if (!earnings) return false;
  if (player_) return true;  // the player presses Continue itself
  battle_.continueButton->Press();
  StepFrame();
  return true;
}

void HeadlessRunner::StepFrame() {
  const Seconds frame = options_.frameTime;
  scene_.Step(frame);
  services_.Ads().Advance(frame);
  services_.Analytics().Tick(frame);
  ++frames_;
  SaveFailed();
}

bool HeadlessRunner::SaveFailed() {
  if (!saveFailure_) saveFailure_ = scene_.Service<PreferenceStore>().Failure();
  return saveFailure_.has_value();
}

bool HeadlessRunner::InHints() const { return battle_.tutorial && battle_.tutorial->InHints(); }

HeadlessRunner::AdCounts HeadlessRunner::CountAds() {
  return {services_.Ads().RewardedPlays(), services_.Ads().InterstitialPlays(),
          services_.Analytics().Sent("not_available etc")};
}

bool HeadlessRunner::FramesLeft() const {
  return !saveFailure_ && !StopSignals::Received() && (!options_.frames || frames_ < *options_.frames);
}

}  // namespace ck
