/*
 * Moves through the hints by delayed steps: a press goes to RunStep, which marks the step pending
 * and starts a routine, and after the wait the routine clears the mark and Switch swaps the
 * panels. The stored TutorialActive value decides in StartTut between the hints and the wave, and
 * the last step sets it.
 */
#include "flow/tutorial_manager.h"

#include "battlefield/base_manager.h"
#include "battlefield/wawe_spawner.h"
#include "platform/animation/animator.h"
#include "platform/base/game_time.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "platform/ui/image.h"
#include "save/preference_keys.h"

namespace ck {

namespace {

constexpr Seconds kStepDelay = 0.1_s;

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TutorialManager::Start() {
  // A key not stored yet reads as the default 0, so a new player counts as pending.
  ShowPending(scene().Service<PreferenceStore>().ReadInt(PreferenceKey::TutorialActive, 0) == 0);
}

void TutorialManager::ShowPending(bool pending) {
  Show(cnopca, pending);
  if (image) image->Enabled(pending);
}

// Hiding the object stops the step routines; their presses must not stay blocked.
void TutorialManager::OnDisable() { _pending.fill(false); }

void TutorialManager::StartTut() {
  if (scene().Service<PreferenceStore>().ReadInt(PreferenceKey::TutorialActive, 0) != 0) {
    if (spawner) spawner->StartWawe();
    return;
  }
  _inHints = true;
  Show(inputTut, true);
}

// Opens hint 1 whatever the stored value is, unlike StartTut.
void TutorialManager::StartTutorial() {
  _inHints = true;
  Show(inputTut, true);
  if (animatorCrossBow) animatorCrossBow->SetFloat("Speed", 3.0f);
  if (baseManager) baseManager->SetMaxHP(100);  // redrawn at once: the HUD shows what the keep holds
}

void TutorialManager::InputTut() { RunStep(kInput); }
void TutorialManager::AnimTut() { RunStep(kAnim); }
void TutorialManager::ShotTut() { RunStep(kShot); }
void TutorialManager::PauseButton() { RunStep(kPause); }
void TutorialManager::MenuPauseS() { RunStep(kMenu); }

void TutorialManager::RunStep(Step step) {
  // The marks are per step, so a repeat is dropped while a different step can still start its own
  // wait.
  if (_pending[step]) return;
  _pending[step] = true;
  StartRoutine(StepRoutine(step));
}

Routine TutorialManager::StepRoutine(Step step) {
  co_await Wait{kStepDelay};
  _pending[step] = false;
  Switch(step);
}

void TutorialManager::Switch(Step step) {
  switch (step) {
    case kInput:
      Show(inputTut, false);
      Show(animTut, true);
      break;
    case kAnim:
      Show(animTut, false);
      Show(shotTut, true);
      break;
    case kShot:
      Show(shotTut, false);
      // Covers a shot step that arrives while the demonstration is still up.
      Show(animTut, false);
      Show(PauseTut, true);
      break;
    case kPause:
      Show(PauseTut, false);
      Show(PauseMenuTut, true);
      break;
    case kMenu:
      Show(PauseMenuTut, false);
      // Cleared before the wave starts, so code run by StartWawe already finds InHints false.
      _inHints = false;
      if (spawner) spawner->StartWawe();
      scene().Service<PreferenceStore>().WriteInt(PreferenceKey::TutorialActive, 1);
      ShowPending(false);  // the menu's badge and note go with the tutorial, not at the next start
      break;
    // The size of _pending, not a step.
    case kStepCount:
      break;
  }
}

}  // namespace ck
