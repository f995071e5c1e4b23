#pragma once

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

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
  // What a finished run leaves in the scene, one removal per kind of leftover, in the
  // order the scene's builder lists them (RemovesLeftovers).
  std::vector<std::function<void(Scene&)>> leftovers;

  void PauseTime();
  void OnTime();
  // Resumes, unless a panel is still waiting for the player: every press that closes a
  // panel resumes through here, so closing one of two never resumes under the other.
  void ContinueTime();
  bool PanelShown() const;
  // Removes what a finished run leaves in the scene: every object of each kind listed.
  void Restart();
  // Lists kinds of leftover for Restart, each removing every object that has a component
  // of that kind.
  template <class... Kinds>
  void RemovesLeftovers() {
    (leftovers.push_back([](Scene& battle) {
      for (Kinds* leftover : battle.FindAll<Kinds>()) battle.Remove(leftover->gameObject());
    }),
     ...);
  }
  // The game starts as a fresh install at the next launch.
  void PrefsClear();
  void AddMoney500000();

 private:
  static bool Shown(const Ref<GameObject>& panel);
};

}  // namespace ck
