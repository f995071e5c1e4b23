/*
 * Back tests the screens in a fixed order and stops at the first one shown, so a screen that can
 * cover another has to be tested before it. PauseRun relies on RunInPlay instead, and both treat
 * an unset reference as a hidden screen.
 */
#include "flow/back_navigation.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace ck {

void BackNavigation::Back() {
  if (Shown(saveProblem)) return;
  // A shown screen ends the search even if its button is unset, so the key never falls through to
  // the screen beneath.
  if (Shown(quitQuestion)) return Press(cancelQuitButton);
  if (Shown(settingsScreen)) return Press(settingsBackButton);
  if (Shown(shopScreen)) return Press(shopCloseButton);
  if (AnyShown(cardMenus) || AnyShown(screenHints)) return;
  if (Shown(endScreen)) {
    // Before the earnings show, the outcome is still playing out: nothing to go back to.
    if (Shown(rewardPanel)) Press(continueButton);
    return;
  }
  if (Shown(pauseMenu)) return Press(resumeButton);
  if (Shown(hud)) return Press(pauseButton);
  if (Shown(menu) && quitQuestion) quitQuestion->SetActive(true);
}

void BackNavigation::PauseRun() {
  if (!RunInPlay() || !pauseButton) return;
  pauseButton->onClick.Invoke();
}

// An object that is itself active but sits under an inactive parent counts as hidden.
bool BackNavigation::Shown(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

void BackNavigation::Press(const Ref<Button>& button) {
  if (button) button->Press();
}

bool BackNavigation::AnyShown(const std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& object : objects)
    if (Shown(object)) return true;
  return false;
}

bool BackNavigation::StartScreenShown() const {
  return Shown(menu) && !Shown(settingsScreen) && !Shown(shopScreen) && !Shown(quitQuestion);
}

bool BackNavigation::RunInPlay() const {
  return Shown(hud) && !Shown(pauseMenu) && !Shown(endScreen) && !AnyShown(cardMenus) && !AnyShown(screenHints) &&
         !Shown(settingsScreen) && !Shown(saveProblem);
}

}  // namespace ck
