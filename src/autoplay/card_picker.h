#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assembly/battle_scene.h"
#include "platform/base/random.h"

namespace ck {

class GameObject;
class Scene;

// The built-in player's hand on the card panels: at a level-up it taps a card (the first
// new kind from the left, else the first upgrade; or one at random; or, as a player who
// does not trust their aim, the automatic attacks first, then the keep's cards, then the
// arrows', each new before upgraded), and it takes the
// bonus offers when a video is available, the free card or a decline otherwise. It taps
// through the pointer input, as a finger would.
class CardPicker {
 public:
  enum class Policy { First, Random, Attacks };

  CardPicker(Scene& scene, const BattleScene& battle, Policy policy, std::uint64_t seed);

  // Looks at the panels after a frame; true when it tapped something.
  bool Step();
  int Picks() const { return picks_; }

  static bool ParsePolicy(const std::string& text, Policy& policy);

 private:
  bool PickLevelUpCard();
  bool AnswerOffer(GameObject& panel, const char* accept, const char* decline);
  void Tap(GameObject& widget);
  GameObject* Child(GameObject& panel, const std::string& name) const;

  Scene& scene_;
  const BattleScene& battle_;
  Policy policy_;
  Random random_;
  int picks_ = 0;
  // The level-up menu's cards as a pick finds them, kept from pick to pick.
  struct Found {
    GameObject* card;
    int rank;
    bool upgrade;
  };
  std::vector<Found> found_;
  std::vector<GameObject*> shown_;
};

}  // namespace ck
