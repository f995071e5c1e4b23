#pragma once

#include "platform/core/ref.h"

namespace ck {

class Button;
class DragArea;
class GameObject;
class MoneyManager;
class RewardedMenu;
class Slider;
class SystemManager;
class TutorialManager;

// The run's frame (the flow assembly's): the balance, the end screen, the system actions,
// the menu and HUD screens, the run's buttons, the tutorial's hints and the pause menu.
// What others wire to, read in their wire phase (AssemblyContext::Of), and what the app
// sees of the built scene (BattleScene).
struct FlowRecord {
  Ref<MoneyManager> money;
  Ref<RewardedMenu> rewardedMenu;
  Ref<SystemManager> system;
  Ref<GameObject> menu;            // shown between runs
  Ref<GameObject> hud;             // shown during a run
  Ref<GameObject> rewardPanel;     // the run's earnings, shown by the end screen
  Ref<Button> playButton;          // starts a run
  Ref<Button> continueButton;      // clears the finished run and goes back to the menu
  Ref<Button> tripleRewardButton;  // on the earnings panel: the run's earnings tripled for a video
  Ref<TutorialManager> tutorial;   // every run starts through it
  Ref<DragArea> aimHint;           // hint 1: a drag anywhere
  Ref<Button> demoHint;            // hint 2: a tap anywhere
  Ref<Button> shootHint;           // hint 3: a press anywhere
  Ref<Button> pauseButton;         // on the HUD
  Ref<GameObject> pauseMenu;
  Ref<Button> resumeButton;         // on the pause menu
  Ref<Button> pauseSettingsButton;  // on the pause menu: opens the Settings screen
  Ref<Button> pauseRestartButton;   // on the pause menu: leaves the run for a new one
  Ref<Button> pauseShopButton;      // on the pause menu: leaves the run for the shop
  Ref<Slider> pauseSensitivity;     // the pause menu's two sensitivity bars (the second follows)
  Ref<Slider> pauseScopeSensitivity;
};

}  // namespace ck
