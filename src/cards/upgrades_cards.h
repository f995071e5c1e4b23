#pragma once

#include <cstddef>
#include <vector>

#include "cards/cards_type.h"
#include "cards/upgrade_ball_lighting.h"
#include "cards/upgrade_brevno.h"
#include "cards/upgrade_critical_damage.h"
#include "cards/upgrade_fire_arrow.h"
#include "cards/upgrade_fragments_arrows.h"
#include "cards/upgrade_freeze_arrows.h"
#include "cards/upgrade_labels.h"
#include "cards/upgrade_lighting.h"
#include "cards/upgrade_max_hp.h"
#include "cards/upgrade_mine.h"
#include "cards/upgrade_regeneration.h"
#include "cards/upgrade_through_arrows.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class AdBonus;
class ArrowCards;
class BaseManager;
class BrevnoManager;
class ExperienceManager;
class LightningBoltManager;
class MineManager;
class MolniaManager;
class RandomCards;

// Every card kind's level table and the run's level index of each. Raises a held kind by
// one level and applies that level to what the kind strengthens; the current levels of
// the arrow kinds and of the logs are written to the arrows' card effects and the log
// attack, which read them as they hit and roll.
class UpgradesCards : public Behaviour<UpgradesCards> {
 public:
  static constexpr int CountUpgrades = 5;

  std::vector<UpgradeCriticalDamage> _upgradeCriticalDamages = std::vector<UpgradeCriticalDamage>(CountUpgrades);
  std::vector<UpgradeThroughArrows> _upgradeThroughArrows = std::vector<UpgradeThroughArrows>(CountUpgrades);
  std::vector<UpgradeFragmentsArrows> _upgradeFragmentsArrows = std::vector<UpgradeFragmentsArrows>(CountUpgrades);
  std::vector<UpgradeFreezeArrows> _upgradeFreezeArrows = std::vector<UpgradeFreezeArrows>(CountUpgrades);
  std::vector<UpgradeFireArrow> _upgradeFireArrow = std::vector<UpgradeFireArrow>(CountUpgrades);
  std::vector<UpgradeRegeneration> _upgradeRegeneration = std::vector<UpgradeRegeneration>(CountUpgrades);
  std::vector<UpgradeMaxHP> _upgradeMaxHP = std::vector<UpgradeMaxHP>(CountUpgrades);
  std::vector<UpgradeLighting> _upgradeLightings = std::vector<UpgradeLighting>(CountUpgrades);
  std::vector<UpgradeMine> _upgradeMines = std::vector<UpgradeMine>(CountUpgrades);
  std::vector<UpgradeBrevno> _upgradeBrevno = std::vector<UpgradeBrevno>(CountUpgrades);
  std::vector<UpgradeBallLighting> _upgradeBallLightings = std::vector<UpgradeBallLighting>(CountUpgrades);
  int _indexUpgradeCriticalDamages = 0;
  int _indexUpgradeThroughArrows = 0;
  int _indexUpgradeFragmentsArrows = 0;
  int _indexUpgradeFreezeArrows = 0;
  int _indexUpgradeFireArrow = 0;
  int _indexUpgradeRegeneration = 0;
  int _indexUpgradeMaxHP = 0;
  int _indexUpgradeLightings = 0;
  int _indexUpgradeMines = 0;
  int _indexUpgradeBrevno = 0;
  int _indexUpgradeBallLighting = 0;
  UpgradeLabels labels;  // the level-up menu's information labels
  Ref<BaseManager> _baseManager;
  Ref<RandomCards> _randomCards;
  Ref<LightningBoltManager> lightningBoltManager;
  Ref<MolniaManager> molniaManager;
  Ref<BrevnoManager> brevnoManager;
  Ref<MineManager> mineManager;
  Ref<AdBonus> _adBonus;
  Ref<ExperienceManager> _experienceManager;
  Ref<ArrowCards> arrowCards;
  // Levels applied in this run, by picks and bonuses alike; level-ups stop at 50 and
  // bonus spheres at 40.
  int CountUpgrade = 0;
  // Share of an armoured enemy's armour, in per cent, that the arrows of a player
  // holding the shield breaker go through.
  float shieldBrakerArmourBreak = 100.0f;

  // Raises a held kind by one level; a kind at its last level stays there.
  void UpgradesCard(CardsType cardsType);
  // True while the kind has a level left to raise; false for None and for the shield
  // breaker, which has no levels.
  bool GetMaxUpgrade(CardsType cardsType) const;
  void ClearUpgrades();
  // Shows the kind's labels with the values of its current level.
  void DrawIformationUpgrade(CardsType cardsType);
  void AllCloseUpgradeTextActive();

  // The kind's current level index and table length; -1 and 0 for kinds without a table.
  int LevelIndex(CardsType cardsType) const;
  std::size_t LevelCount(CardsType cardsType) const;
  // Levels still to raise (0 at the last level and for kinds without a table).
  int LevelsLeft(CardsType cardsType) const;

  // maxHP raised by `percent` per cent of itself, truncated toward zero; computed in 64
  // bits and kept within the integer range.
  static int RaisedMaxHP(int maxHP, float percent);

  void Awake() override;

  // A table's record at an index held inside the table, so no reader passes its end.
  template <class Record>
  static const Record& LevelAt(const std::vector<Record>& table, int index) {
    static const Record kEmpty{};
    if (table.empty()) return kEmpty;
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(index < 0 ? 0 : (index > last ? last : index))];
  }

 private:
  int* Index(CardsType cardsType);
  void ApplyRaisedLevel(CardsType cardsType);
  void WriteCurrentLevels();
};

// The level information texts of a kind's current level (the level-up menu's and the
// one-card offer's labels); the ice arrows' labels only on the level-up menu's.
void WriteLevelInformation(UpgradeLabels& labels, const UpgradesCards& levels, CardsType cardsType, bool levelUpMenu);

}  // namespace ck
