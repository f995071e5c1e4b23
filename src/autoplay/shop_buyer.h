#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembly/battle_scene.h"
#include "platform/base/game_time.h"
#include "platform/base/random.h"

namespace ck {

class Button;
class Scene;
class ShopScreen;

// The built-in player's shopping between runs: with the menu up it opens the shop, buys
// by its policy through the shop's own buttons (scrolling the list to the row, selecting
// it, pressing Buy) until nothing it may buy is affordable, and closes the shop again.
class ShopBuyer {
 public:
  enum class Policy { None, Cheapest, Random };

  struct Purchase {
    std::string entry;  // the entry's name, e.g. "crossbow_damage" or "quick_damage"
    int level = 0;      // the level reached; 1 for an unlock
    int coins = 0;      // what it cost
  };

  static std::optional<Policy> ParsePolicy(std::string_view text);

  // `pause` is the real time between two presses, so a person can follow it in the window.
  ShopBuyer(Scene& scene, const BattleScene& battle, Policy policy, std::uint64_t seed, Seconds pause = Seconds{0.0});

  // One frame. True while it is shopping: the player must not press Play meanwhile.
  bool Act();
  // A new stretch between runs: shop again before the next run.
  void BetweenRuns() { shopped_ = false; }
  // The purchases since the last call.
  std::vector<Purchase> TakePurchases();

 private:
  struct Offer {
    int row = 0;
    int price = 0;
  };

  std::vector<Offer> Affordable(const ShopScreen& screen) const;
  std::optional<Offer> Choose(const ShopScreen& screen);
  // Scrolls, selects or buys: one press toward buying `offer`.
  void StepToward(ShopScreen& screen, const Offer& offer);
  bool Press(const Ref<Button>& button);

  Scene& scene_;
  const BattleScene& battle_;
  Policy policy_;
  Random random_;
  Seconds pause_;
  Seconds nextPress_{0.0};
  bool shopped_ = false;  // this time between runs
  std::optional<Offer> target_;
  std::vector<Purchase> purchases_;
};

}  // namespace ck
