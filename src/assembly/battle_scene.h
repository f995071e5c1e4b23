#pragma once

#include "platform/core/ref.h"

namespace ck {

class BaseManager;
class Button;
class GameObject;
class MoneyManager;
class RewardedMenu;
class SystemManager;
class WaweSpawner;

// The parts of a built battle scene that the app and the headless player reach: the
// game itself only meets through references set up in the scene.
struct BattleScene {
  Ref<MoneyManager> money;
  Ref<WaweSpawner> spawner;
  Ref<BaseManager> base;
  Ref<RewardedMenu> rewardedMenu;
  Ref<SystemManager> system;
  Ref<GameObject> menu;         // shown between runs
  Ref<GameObject> hud;          // shown during a run
  Ref<GameObject> rewardPanel;  // the run's earnings, shown by the end screen
  Ref<Button> playButton;       // starts a run
  Ref<Button> continueButton;   // clears the finished run and goes back to the menu
};

}  // namespace ck
