#pragma once

#include <string>
#include <vector>

#include "assembly/battle_scene.h"
#include "cards/cards_type.h"
#include "platform/core/ref.h"

namespace ck {

class Scene;
class Sticman;

// Watches one run from outside the game, for the headless report: which enemies came,
// which died and which reached the base.
class RunRecorder {
 public:
  struct Summary {
    int wave = 0;
    int spawned = 0;
    int killed = 0;
    int arrived = 0;
    int baseDamage = 0;
    int baseMax = 0;
    std::string outcome;  // "win", "fall" or "unfinished"
    int coinsEarned = 0;
    int balance = 0;
    int level = 1;     // the level the run reached
    int levelUps = 0;
    struct HeldCard {
      CardsType kind = CardsType::None;
      int level = 0;  // 1 for a card just taken
    };
    std::vector<HeldCard> cards;  // in the order they were taken
  };

  RunRecorder(Scene& scene, const BattleScene& battle);
  // Call right after the run started.
  void Begin();
  // Call after every frame of the run.
  void Observe();
  Summary Finish() const;
  static std::string Line(int run, const Summary& summary);
  // "FireArrows:2 Mine:1", or "none".
  static std::string CardsText(const std::vector<Summary::HeldCard>& cards);

 private:
  struct Watched {
    Ref<Sticman> enemy;
    bool dead = false;
  };

  Scene& scene_;
  const BattleScene& battle_;
  std::vector<Watched> watched_;
  int wave_ = 0;
  int killed_ = 0;
  int arrived_ = 0;
  bool baseFell_ = false;
};

}  // namespace ck
