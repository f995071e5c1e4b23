#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assembly/battle_scene.h"
#include "cards/cards_type.h"
#include "platform/base/game_time.h"
#include "platform/core/ref.h"

namespace ck {

class Scene;
class Sticman;

// Watches one run from outside the game, for the run line and the JSON report: which
// enemies came, which died and which reached the base, and what the weapons did.
// A subsystem adds its figures as a field of Summary, filled in Finish and written by
// Json under a snake_case key.
class RunRecorder {
 public:
  struct Summary {
    int wave = 0;
    int spawned = 0;
    std::map<std::string, int> spawnedBy;  // by enemy kind (the template's name without "Enemy_")
    int killed = 0;
    int arrived = 0;
    int baseDamage = 0;
    int baseMax = 0;
    int baseHealed = 0;   // hit points regeneration gave back
    std::string outcome;  // "win", "fall" or "unfinished"
    int coinsEarned = 0;
    int balance = 0;
    Seconds gameSeconds;  // game time from the start to the end of the run
    int arrowsFired = 0;
    int headHits = 0;
    int bodyHits = 0;
    int flinches = 0;                    // blows the enemies lived through, each shown by a flinch
    std::map<std::string, int> killsBy;  // by weapon; the report always names "arrow", "fragment", "burn"
    int level = 1;                       // the level the run reached
    int levelUps = 0;
    struct HeldCard {
      CardsType kind = CardsType::None;
      int level = 0;  // 1 for a card just taken
    };
    std::vector<HeldCard> cards;     // in the order they were taken
    std::vector<std::string> maxed;  // the shop's rows at their last level (an unlock: owned), by report name
  };

  RunRecorder(Scene& scene, const BattleScene& battle);
  // Call right after the run started.
  void Begin();
  // Call after every frame of the run.
  void Observe();
  Summary Finish() const;
  static std::string Line(int run, const Summary& summary);
  // One run's object of the report.
  static nlohmann::ordered_json Json(const Summary& summary);
  // "FireArrows:2 Mine:1", or "none".
  static std::string CardsText(const std::vector<Summary::HeldCard>& cards);

 private:
  struct Watched {
    Ref<Sticman> enemy;
    bool dead = false;
    std::string kind;
  };

  Scene& scene_;
  const BattleScene& battle_;
  std::vector<Watched> watched_;
  int wave_ = 0;
  int killed_ = 0;
  int arrived_ = 0;
  bool baseFell_ = false;
  Seconds startedAt_;
};

}  // namespace ck
