#pragma once

#include <vector>

namespace ck {

// Holds on a scene's game clock, placed from outside the game: while any is placed, the
// scene's frames pass no game time (routines, physics and tweens in game time stand;
// unscaled time runs). An ad covering the screen holds it, since the player cannot act
// through it. Each holder places and releases its own hold.
class ClockHolds {
 public:
  // Placing a hold already placed changes nothing, nor does releasing one not placed.
  void Place(const void* holder);
  void Release(const void* holder);
  bool Held() const { return !holders_.empty(); }

 private:
  std::vector<const void*> holders_;
};

}  // namespace ck
