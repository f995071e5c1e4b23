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

// The references one subsystem's builder makes and another's wires, filled during the
// create phase and read during the wire phase. The app and the headless player reach the
// built scene through it; the game itself only meets through references set in the scene.
struct SceneRecord {
  // flow
  Ref<MoneyManager> money;
  Ref<RewardedMenu> rewardedMenu;
  Ref<SystemManager> system;
  Ref<GameObject> menu;         // shown between runs
  Ref<GameObject> hud;          // shown during a run
  Ref<GameObject> rewardPanel;  // the run's earnings, shown by the end screen
  Ref<Button> playButton;       // starts a run
  Ref<Button> continueButton;   // clears the finished run and goes back to the menu
  // battlefield
  Ref<WaweSpawner> spawner;
  Ref<BaseManager> base;
};

}  // namespace ck
