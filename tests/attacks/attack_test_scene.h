#pragma once

#include <string>
#include <vector>

#include "battlefield/battle_test_scene.h"
#include "battlefield/run_tally.h"

namespace ck::test {

// A battle with a spawner whose living enemies the test places by hand, in list order.
class AttackTestScene : public BattleTestScene {
 public:
  AttackTestScene() {
    enemyTemplate = &AddEnemyTemplate("Enemy", 100.0f);
    spawner = &AddSpawner({WaweMain{{Wawe{{{*enemyTemplate, 1}}, 1.0f}}}});
  }

  // An enemy standing still at `position`, listed last among the living.
  Sticman& AddEnemy(glm::vec3 position, float health = 100.0f) {
    enemyTemplate->_health = health;
    GameObject& copy = scene.Instantiate(enemyTemplate->gameObject(), position, glm::quat(1, 0, 0, 0));
    Sticman& enemy = *copy.GetComponent<Sticman>();
    enemy._speedMove = 0.0f;
    enemy.waweSpawner = spawner;
    spawner->bots.emplace_back(enemy);
    return enemy;
  }

  // Named apart from testing::Test::Run, which fixtures also inherit.
  void Advance(double seconds) { Run(Seconds{seconds}); }

  // The enemy's hit volume with the tag, as the weapons touch it.
  static Collider& Volume(Sticman& enemy, const std::string& tag) {
    return tag == "Head" ? static_cast<Collider&>(*enemy._head) : static_cast<Collider&>(*enemy._body);
  }

  float Lost(const Sticman& enemy, float health = 100.0f) const { return health - enemy._health; }
  int Kills(const char* weapon) { return RunTally::Of(scene).Kills(weapon); }

  Sticman* enemyTemplate = nullptr;
  WaweSpawner* spawner = nullptr;
};

}  // namespace ck::test
