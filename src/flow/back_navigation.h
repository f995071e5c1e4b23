#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Button;
class GameObject;

// What Escape and the phone's Back key do, screen by screen, topmost first: the quit
// question is cancelled; the Settings screen and the shop close, back to the screen
// under them; the end screen continues to the start screen; the pause menu resumes; a
// run opens the pause menu; the start screen asks "Quit the game?". While a level-up's
// cards wait for a choice the key does nothing: the game is paused already, and a
// resume from the pause menu would set the run going under the cards. Nor during the
// tutorial's first hints, which cover the screen (the pause button is out of reach
// there, and pressing it moves the tutorial on); no wave runs then.
// Nor while the dialog saying that progress cannot be saved is up: it waits for its own
// buttons. Each step presses the screen's own button, so the key does exactly what a tap does.
class BackNavigation : public Behaviour<BackNavigation> {
 public:
  Ref<GameObject> quitQuestion;
  Ref<Button> quitButton;
  Ref<Button> cancelQuitButton;
  Ref<GameObject> settingsScreen;
  Ref<Button> settingsBackButton;
  Ref<GameObject> shopScreen;
  Ref<Button> shopCloseButton;
  std::vector<Ref<GameObject>> cardMenus;    // the level-up and bonus offers
  std::vector<Ref<GameObject>> screenHints;  // the tutorial's hints that take the whole screen
  Ref<GameObject> endScreen;                 // shown from the run's end until Continue
  Ref<GameObject> rewardPanel;
  Ref<Button> continueButton;
  Ref<GameObject> pauseMenu;
  Ref<Button> resumeButton;
  Ref<GameObject> hud;  // shown while a run is on
  Ref<Button> pauseButton;
  Ref<GameObject> menu;         // the start screen
  Ref<GameObject> saveProblem;  // over everything while progress cannot be saved: the key does nothing

  void Back();
  // The window went to the background: a run in play stops under the pause menu. No
  // click sounds, since the player pressed nothing.
  void PauseRun();
  // The quit question's Quit button; the app closes once it reads true.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // A run is playing: nothing stands over the HUD (pause menu, cards, hints, end screen).
  bool RunInPlay() const;
  // The start screen shows with nothing over it.
  bool StartScreenShown() const;

 private:
  static bool Shown(const Ref<GameObject>& object);
  static void Press(const Ref<Button>& button);
  static bool AnyShown(const std::vector<Ref<GameObject>>& objects);

  bool quitRequested_ = false;
};

}  // namespace ck
