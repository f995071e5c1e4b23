#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "assembly/tuning_file.h"
#include "cards/cards_type.h"
#include "cards/upgrade_ball_lighting.h"
#include "cards/upgrade_brevno.h"
#include "cards/upgrade_critical_damage.h"
#include "cards/upgrade_fire_arrow.h"
#include "cards/upgrade_fragments_arrows.h"
#include "cards/upgrade_freeze_arrows.h"
#include "cards/upgrade_lighting.h"
#include "cards/upgrade_max_hp.h"
#include "cards/upgrade_mine.h"
#include "cards/upgrade_regeneration.h"
#include "cards/upgrade_through_arrows.h"

namespace ck {

// cards.json: the level-up cards, in the order the level-up menu lists them.
struct CardKindTuning {
  CardsType kind = CardsType::None;
  std::string name;  // the card's title
  std::string text;  // one line on what it does
};

struct CardsTuning {
  int slots = 10;
  std::vector<int> thresholds;  // experience that leaves each level
  std::vector<CardKindTuning> kinds;
  std::vector<UpgradeCriticalDamage> criticalDamage;
  std::vector<UpgradeFragmentsArrows> fragmentsArrows;
  std::vector<UpgradeFireArrow> fireArrows;
  std::vector<UpgradeFreezeArrows> iceArrows;
  std::vector<UpgradeThroughArrows> throughArrows;
  std::vector<UpgradeRegeneration> regeneration;
  std::vector<UpgradeMaxHP> maxHealth;
  std::vector<UpgradeLighting> lightingBolt;
  std::vector<UpgradeBrevno> brevno;
  std::vector<float> brevnoScales;  // the log's size at each level
  std::vector<UpgradeMine> mine;
  std::vector<UpgradeBallLighting> ballLighting;
  float shieldBreakerArmourBreak = 100.0f;
  glm::vec3 spherePoint1{0.0f};
  glm::vec3 spherePoint2{0.0f};
  float sphereRadius = 0.6f;
};

CardsTuning ReadCards(const TuningFile& file);

// How one card kind's entry of cards.json is read into the tuning.
struct CardKindReader {
  CardsType kind = CardsType::None;
  void (*read)(CardsTuning& cards, const TuningNode& node) = nullptr;
};

// The reader of each kind, checked the first time they are asked for (ReadCards asks).
std::span<const CardKindReader> CardKindReaders();
// Throws std::logic_error naming the first kind that is missing, given twice or not one to hold.
void CheckCardKindReaders(std::span<const CardKindReader> readers);

}  // namespace ck
