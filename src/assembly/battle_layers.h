#pragma once

namespace ck {

// The physics layers of the battle scene. Which pairs meet is set by the builders that
// make the objects (BattlefieldAssembly::SetUpPhysics for the battlefield's own).
struct BattleLayers {
  static constexpr int kDefault = 0;
  static constexpr int kGround = 8;
  static constexpr int kEnemy = 9;       // an enemy's own body: the base and the dead zones see it
  static constexpr int kHitVolume = 10;  // an enemy's head and body volumes: weapons see them
  static constexpr int kArea = 11;       // the base's volume and the dead zones
  static constexpr int kArrow = 12;      // arrows and fragments: hit volumes and the ground only
  static constexpr int kBonus = 13;      // bonus spheres: arrows open them
};

}  // namespace ck
