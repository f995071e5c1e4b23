#include "app/headless_runner.h"

#include <iostream>

#include "app/app_services.h"
#include "app/run_recorder.h"
#include "app/tutorial_walker.h"
#include "platform/ui/button.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

namespace {
// A run that has not ended after an hour of game time is reported as unfinished.
constexpr Seconds kMaxRun{3600.0};
}  // namespace

HeadlessRunner::HeadlessRunner(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services)
    : options_(options),
      scene_(scene),
      battle_(battle),
      services_(services),
      cards_(scene, battle, options.cardPolicy == "random" ? CardPicker::Policy::Random : CardPicker::Policy::First,
             options.seed.value_or(0)) {}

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
  return 0;
}

bool HeadlessRunner::PlayRun(int run) {
  if (!battle_.playButton || !battle_.continueButton || !battle_.rewardPanel) return false;
  RunRecorder recorder(scene_, battle_);
  TutorialWalker tutorial(scene_, battle_);  // a first launch meets the hints before wave 0
  battle_.playButton->Press();
  recorder.Begin();
  const Seconds startedAt = scene_.Time().unscaledTime;
  while (!battle_.rewardPanel->ActiveInHierarchy() && FramesLeft() &&
         scene_.Time().unscaledTime - startedAt < kMaxRun) {
    StepFrame();
    tutorial.Observe();
    cards_.Step();  // a level-up waits for a card like a player's tap
    recorder.Observe();
  }
  if (!battle_.rewardPanel->ActiveInHierarchy()) {
    std::cout << RunRecorder::Line(run, recorder.Finish()) << std::endl;
    return false;
  }
  // A player takes the tripled reward when it is offered; with no video it grants nothing.
  if (battle_.tripleRewardButton && battle_.tripleRewardButton->gameObject().ActiveInHierarchy())
    battle_.tripleRewardButton->Press();
  std::cout << RunRecorder::Line(run, recorder.Finish()) << std::endl;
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
}

bool HeadlessRunner::FramesLeft() const { return !options_.frames || frames_ < *options_.frames; }

}  // namespace ck
