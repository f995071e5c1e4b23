#pragma once

#include <string>
#include <vector>

#include "assembly/animations_tuning.h"
#include "assembly/attacks_tuning.h"
#include "assembly/battlefield_tuning.h"
#include "assembly/cards_tuning.h"
#include "assembly/crossbow_tuning.h"
#include "assembly/layout_tuning.h"
#include "assembly/services_tuning.h"
#include "assembly/shop_tuning.h"

namespace ck {

// The battle's tuning values, as read from assets/tuning/*.json and checked on load. Each
// subsystem keeps its records and its reader in assembly/<subsystem>_tuning.h.
struct Tuning {
  std::vector<EnemyTuning> enemies;
  std::vector<WaveTuning> waves;
  BattlefieldTuning battlefield;
  QuickItemsTuning quickItems;
  ShopTuning shop;
  AnimationsTuning animations;
  ServicesTuning services;
  CrossbowTuning crossbow;
  LayoutTuning layout;
  AttacksTuning attacks;
  CardsTuning cards;

  const EnemyTuning* Enemy(const std::string& name) const {
    for (const auto& enemy : enemies) {
      if (enemy.name == name) return &enemy;
    }
    return nullptr;
  }
};

}  // namespace ck
