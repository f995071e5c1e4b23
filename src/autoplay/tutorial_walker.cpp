/*
 * Watches which tutorial hint is showing and answers it with pointer events. Observe compares the
 * shown hint with the remembered one and lets the reading time pass before it acts; it then
 * restarts that timer, which also spaces out repeated attempts. Taps and drags are complete within
 * one call, while the hold on the shooting hint spans several, with holdingSince_ marking that the
 * finger is down.
 */
#include "autoplay/tutorial_walker.h"

#include "flow/tutorial_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {
constexpr int kFinger = 0;
}

void TutorialWalker::Observe() {
  const TutorialManager* tutorial = battle_.tutorial.Get();
  const GameObject* hint = ShownHint();
  const Seconds now = scene_.Time().unscaledTime;
  if (!tutorial || !tutorial->InHints() || !hint) {
    // Forgetting the hint makes one that comes back count as new, with its full reading time.
    hint_ = nullptr;
    return;
  }
  if (hint != hint_) {
    hint_ = hint;
    hintSince_ = now;
    holdingSince_.reset();
    return;
  }
  if (now - hintSince_ < kReadTime) return;
  PointerInput& pointer = scene_.System<PointerInput>();
  if (hint == tutorial->inputTut.Get()) {
    Drag();
  } else if (hint == tutorial->animTut.Get() && battle_.demoHint) {
    Tap(scene_, *battle_.demoHint);
  } else if (hint == tutorial->shotTut.Get() && battle_.shootHint) {
    const glm::vec2 at = Centre(battle_.shootHint->gameObject());
    // Both returns in this branch skip the timer restart at the end, so the hold is looked at
    // again on the next call. A finger put down at 1.0 s is lifted by the first call at 1.4 s or
    // later.
    if (!holdingSince_) {
      pointer.PointerDown(kFinger, at);
      holdingSince_ = now;
      return;
    }
    if (now - *holdingSince_ < kHoldTime) return;
    pointer.PointerUp(kFinger, at);
    holdingSince_.reset();
  } else if (hint == tutorial->PauseTut.Get() && battle_.pauseButton) {
    Tap(scene_, *battle_.pauseButton);
  } else if (hint == tutorial->PauseMenuTut.Get() && battle_.resumeButton) {
    Tap(scene_, *battle_.resumeButton);
  }
  hintSince_ = now;  // a hint still showing after the step's wait gets another go
}

const GameObject* TutorialWalker::ShownHint() const {
  const TutorialManager* tutorial = battle_.tutorial.Get();
  if (!tutorial) return nullptr;
  // The last shown wins: the shooting step shows hint 4 while hint 3 goes.
  const GameObject* shown = nullptr;
  for (const Ref<GameObject>& hint :
       {tutorial->inputTut, tutorial->animTut, tutorial->shotTut, tutorial->PauseTut, tutorial->PauseMenuTut}) {
    if (hint && hint->ActiveInHierarchy()) shown = hint.Get();
  }
  return shown;
}

void TutorialWalker::Tap(Scene& scene, const Button& button) {
  PointerInput& pointer = scene.System<PointerInput>();
  const glm::vec2 at = Centre(button.gameObject());
  pointer.PointerDown(kFinger, at);
  pointer.PointerUp(kFinger, at);
}

// Across the middle of the screen, in a few moves.
void TutorialWalker::Drag() {
  PointerInput& pointer = scene_.System<PointerInput>();
  const glm::vec2 size = scene_.System<Screen>().Size();
  const glm::vec2 from{size.x * 0.35f, size.y * 0.5f};
  const glm::vec2 to{size.x * 0.65f, size.y * 0.5f};
  pointer.PointerDown(kFinger, from);
  // On a screen 1000 wide the finger goes down at x 350 and moves to 425, 500, 575 and 650, at
  // half the height throughout.
  for (int move = 1; move <= 4; ++move)
    pointer.PointerMove(kFinger, from + (to - from) * (static_cast<float>(move) / 4.0f));
  pointer.PointerUp(kFinger, to);
}

// A widget without a UiRect yields the point (0, 0).
glm::vec2 TutorialWalker::Centre(const GameObject& widget) {
  const UiRect* rect = widget.GetComponent<UiRect>();
  return rect ? rect->ScreenRect().Center() : glm::vec2(0.0f);
}

}  // namespace ck
