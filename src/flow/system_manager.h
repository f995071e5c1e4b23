#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;

// The global actions behind the scene's buttons: pause and resume, clearing a finished
// run's leftovers, clearing saved progress, and a grant of coins.
class SystemManager : public Behaviour<SystemManager> {
 public:
  Ref<GameObject> CardsMenu;    // the level-up cards panel
  Ref<GameObject> AdBonusMenu;  // the bonus-card offer panel

  void PauseTime();
  void OnTime();
  // Resumes from the pause menu, unless a level-up panel is waiting for the player.
  void ContinueTime();
  // Removes what a finished run leaves in the scene.
  void Restart();
  // The game starts as a fresh install at the next launch.
  void PrefsClear();
  void AddMoney500000();

 private:
  static bool Shown(const Ref<GameObject>& panel);
};

}  // namespace ck
