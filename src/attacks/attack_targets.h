#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace ck {

class Sticman;
class Transform;

// How the automatic attacks and turrets pick from the spawner's list of living enemies.
struct AttackTargets {
  // The first listed enemy that still exists: a removed one is never a target.
  static Sticman* FirstExisting(const std::vector<Ref<Sticman>>& bots);
  // The first still-existing enemy standing above `height` (sunk ones are out of reach).
  static Sticman* FirstAbove(const std::vector<Ref<Sticman>>& bots, float height);
  static float Height(const Sticman& enemy);
};

}  // namespace ck
