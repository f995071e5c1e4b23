#pragma once

#include <vector>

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
  // The other panels that wait for the player with the game paused: the three-card
  // menu, the end screen, the pause menu.
  std::vector<Ref<GameObject>> otherPanels;

  void PauseTime();
  void OnTime();
  // Resumes, unless a panel is still waiting for the player: every press that closes a
  // panel resumes through here, so closing one of two never resumes under the other.
  void ContinueTime();
  bool PanelShown() const;
  // Removes what a finished run leaves in the scene.
  void Restart();
  // The game starts as a fresh install at the next launch.
  void PrefsClear();
  void AddMoney500000();

 private:
  static bool Shown(const Ref<GameObject>& panel);
};

}  // namespace ck
