#pragma once

#include "platform/core/ref.h"

namespace ck {

class BackNavigation;
class Button;
class Canvas;
class GameObject;

// The Settings screen, the quit question, the save problem's dialog and the keys' navigation (the settings
// assembly's).
// What others wire to, read in their wire phase (AssemblyContext::Of), and what the app
// sees of the built scene (BattleScene).
struct SettingsRecord {
  Ref<Canvas> canvas;
  Ref<GameObject> settingsScreen;
  Ref<Button> settingsButton;  // on the start screen
  Ref<GameObject> quitQuestion;
  Ref<GameObject> saveProblem;     // the dialog saying progress cannot be saved
  Ref<BackNavigation> navigation;  // Escape and the Back key
};

}  // namespace ck
