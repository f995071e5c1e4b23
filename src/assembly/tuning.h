#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "shop/upgrade.h"

namespace ck {

// The battle's tuning values, as read from assets/tuning/*.json and checked on load.

struct EnemyTuning {
  std::string name;
  float health = 0;
  float speed = 0;  // units per second toward the base
  int reward = 0;   // coins before the loot-coin factor
  float experience = 0;
  int arrowModels = 0;  // arrow models shown one per body hit
  float height = 1.8f;  // the body's height; the head sits on top
  bool mineAnim = false;
  bool lightningBoltAnim = false;
};

struct GroupEntryTuning {
  std::string enemy;  // an EnemyTuning name
  int count = 0;
};

struct GroupTuning {
  float time = 0;  // seconds over which the group's enemies are spread
  std::vector<GroupEntryTuning> bots;
};

struct WaveTuning {
  std::vector<GroupTuning> groups;
};

struct VolumeTuning {
  glm::vec3 position{0.0f};
  glm::vec3 size{1.0f};
};

struct BattlefieldTuning {
  std::vector<glm::vec3> road1;  // spawn points; the first gives the line across the road
  std::vector<glm::vec3> road2;
  float spawnYaw = 90;  // enemies face +x, toward the base
  VolumeTuning base;    // the base's trigger volume
  std::vector<VolumeTuning> deadZones;
};

// Animation controllers by role; the end screen's clip events call its operations.
struct AnimationsTuning {
  std::shared_ptr<const AnimatorController> enemy;
  std::shared_ptr<const AnimatorController> hitMarker;
  std::shared_ptr<const AnimatorController> endScreen;
};

struct QuickItemTuning {
  std::string key;  // the item's preference key
  std::vector<Upgrade> levels;
};

struct QuickItemsTuning {
  QuickItemTuning damage;
  QuickItemTuning health;
  QuickItemTuning speed;
  QuickItemTuning lootCoins;
};

struct Tuning {
  std::vector<EnemyTuning> enemies;
  std::vector<WaveTuning> waves;
  BattlefieldTuning battlefield;
  QuickItemsTuning quickItems;
  AnimationsTuning animations;

  const EnemyTuning* Enemy(const std::string& name) const {
    for (const auto& enemy : enemies) {
      if (enemy.name == name) return &enemy;
    }
    return nullptr;
  }
};

}  // namespace ck
