#include "cards/upgrades_cards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "attacks/brevno_manager.h"
#include "attacks/lightning_bolt_manager.h"
#include "attacks/mine_manager.h"
#include "attacks/molnia_manager.h"
#include "battlefield/base_manager.h"
#include "cards/random_cards.h"
#include "crossbow/arrow_cards.h"
#include "platform/base/number_text.h"
#include "platform/ui/label.h"

namespace ck {

namespace {

template <class Record>
const Record& At(const std::vector<Record>& table, int index) {
  return UpgradesCards::LevelAt(table, index);
}

std::string F(float value) { return NumberText::Float(value); }
std::string I(int value) { return NumberText::Int(value); }

void Write(Ref<Label>& label, const std::string& text) {
  if (label) label->Text(text);
}

}  // namespace

void UpgradesCards::UpgradesCard(CardsType cardsType) {
  int* index = Index(cardsType);
  if (!index || LevelsLeft(cardsType) <= 0) return;
  ++*index;
  WriteCurrentLevels();
  ++CountUpgrade;
  ApplyRaisedLevel(cardsType);
  if (LevelsLeft(cardsType) <= 0 && _randomCards) _randomCards->MaxUpgradesCards(cardsType);
}

bool UpgradesCards::GetMaxUpgrade(CardsType cardsType) const { return LevelsLeft(cardsType) > 0; }

void UpgradesCards::ClearUpgrades() {
  CountUpgrade = 0;
  for (CardsType kind : AllCardKinds()) {
    if (int* index = Index(kind)) *index = 0;
  }
  WriteCurrentLevels();
}

void UpgradesCards::DrawIformationUpgrade(CardsType cardsType) {
  if (cardsType == CardsType::None || cardsType == CardsType::ShieldBraker) return;
  labels.Show(cardsType, true);
  WriteLevelInformation(labels, *this, cardsType, true);
}

void UpgradesCards::AllCloseUpgradeTextActive() { labels.HideAll(); }

int UpgradesCards::LevelIndex(CardsType cardsType) const {
  const int* index = const_cast<UpgradesCards*>(this)->Index(cardsType);
  return index ? *index : -1;
}

std::size_t UpgradesCards::LevelCount(CardsType cardsType) const {
  switch (cardsType) {
    case CardsType::CriticalDamage: return _upgradeCriticalDamages.size();
    case CardsType::FragmentsArrows: return _upgradeFragmentsArrows.size();
    case CardsType::FireArrows: return _upgradeFireArrow.size();
    case CardsType::IceArrows: return _upgradeFreezeArrows.size();
    case CardsType::ThroughtArrows: return _upgradeThroughArrows.size();
    case CardsType::Regeneration: return _upgradeRegeneration.size();
    case CardsType::MaxHealth: return _upgradeMaxHP.size();
    case CardsType::LightingBolt: return _upgradeLightings.size();
    case CardsType::Brevno: return _upgradeBrevno.size();
    case CardsType::Mine: return _upgradeMines.size();
    case CardsType::BallLighting: return _upgradeBallLightings.size();
    case CardsType::None:
    case CardsType::ShieldBraker: break;
  }
  return 0;
}

int UpgradesCards::LevelsLeft(CardsType cardsType) const {
  const int index = LevelIndex(cardsType);
  if (index < 0) return 0;
  return std::max(static_cast<int>(LevelCount(cardsType)) - 1 - index, 0);
}

const UpgradeCriticalDamage& UpgradesCards::CriticalDamageLevel() const {
  return At(_upgradeCriticalDamages, _indexUpgradeCriticalDamages);
}
const UpgradeFragmentsArrows& UpgradesCards::FragmentsArrowsLevel() const {
  return At(_upgradeFragmentsArrows, _indexUpgradeFragmentsArrows);
}
const UpgradeFireArrow& UpgradesCards::FireArrowLevel() const { return At(_upgradeFireArrow, _indexUpgradeFireArrow); }
const UpgradeFreezeArrows& UpgradesCards::FreezeArrowsLevel() const {
  return At(_upgradeFreezeArrows, _indexUpgradeFreezeArrows);
}
const UpgradeThroughArrows& UpgradesCards::ThroughArrowsLevel() const {
  return At(_upgradeThroughArrows, _indexUpgradeThroughArrows);
}

void UpgradesCards::ApplyToBase(CardsType cardsType, BaseManager* base) const {
  if (!base) return;
  if (cardsType == CardsType::Regeneration) {
    const UpgradeRegeneration& level = At(_upgradeRegeneration, _indexUpgradeRegeneration);
    base->RengenEnable(level.Time, level.Value);
  } else if (cardsType == CardsType::MaxHealth) {
    base->SetMaxHP(RaisedMaxHP(base->maxHP, At(_upgradeMaxHP, _indexUpgradeMaxHP).Value));
  }
}

int UpgradesCards::RaisedMaxHP(int maxHP, float percent) {
  const double gain = std::trunc(static_cast<double>(percent) * static_cast<double>(maxHP) / 100.0);
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  if (std::isnan(gain)) return maxHP;
  const double raised = static_cast<double>(maxHP) + std::clamp(gain, 2.0 * kLow, 2.0 * kHigh);
  return static_cast<int>(static_cast<std::int64_t>(std::clamp(raised, kLow, kHigh)));
}

void UpgradesCards::Awake() { WriteCurrentLevels(); }

void UpgradesCards::WriteCurrentLevels() {
  if (ArrowCards* arrows = arrowCards.Get()) {
    const UpgradeFragmentsArrows& fragments = FragmentsArrowsLevel();
    arrows->fragments.count = fragments.Count;
    arrows->fragments.damage = fragments.ValueDamage;
    const UpgradeThroughArrows& through = ThroughArrowsLevel();
    arrows->through.chance = through.Chance;
    arrows->through.damage = through.ValueDamage;
    const UpgradeFireArrow& fire = FireArrowLevel();
    arrows->fire.damage = fire.ValueDamage;
    arrows->fire.time = fire.Time;
    const UpgradeCriticalDamage& critical = CriticalDamageLevel();
    arrows->critical.chance = critical.Chance;
    arrows->critical.damage = critical.ValueDamage;
    const UpgradeFreezeArrows& ice = FreezeArrowsLevel();
    arrows->ice.slow = ice.Value;
    arrows->ice.time = ice.Time;
    arrows->shieldBreaker.armourBreak = shieldBrakerArmourBreak;
  }
  if (brevnoManager) brevnoManager->level = _indexUpgradeBrevno;
}

int* UpgradesCards::Index(CardsType cardsType) {
  switch (cardsType) {
    case CardsType::CriticalDamage: return &_indexUpgradeCriticalDamages;
    case CardsType::FragmentsArrows: return &_indexUpgradeFragmentsArrows;
    case CardsType::FireArrows: return &_indexUpgradeFireArrow;
    case CardsType::IceArrows: return &_indexUpgradeFreezeArrows;
    case CardsType::ThroughtArrows: return &_indexUpgradeThroughArrows;
    case CardsType::Regeneration: return &_indexUpgradeRegeneration;
    case CardsType::MaxHealth: return &_indexUpgradeMaxHP;
    case CardsType::LightingBolt: return &_indexUpgradeLightings;
    case CardsType::Brevno: return &_indexUpgradeBrevno;
    case CardsType::Mine: return &_indexUpgradeMines;
    case CardsType::BallLighting: return &_indexUpgradeBallLighting;
    case CardsType::None:
    case CardsType::ShieldBraker: break;
  }
  return nullptr;
}

// The readers of the arrow kinds use the current index; the rest are pushed here.
void UpgradesCards::ApplyRaisedLevel(CardsType cardsType) {
  switch (cardsType) {
    case CardsType::Regeneration:
    case CardsType::MaxHealth:
      ApplyToBase(cardsType, _baseManager.Get());
      break;
    case CardsType::LightingBolt:
      if (LightningBoltManager* lightning = lightningBoltManager.Get()) {
        const UpgradeLighting& level = LevelAt(_upgradeLightings, _indexUpgradeLightings);
        lightning->count = level.count;
        lightning->time = level.Time;
        lightning->Damage = level.Damage;
      }
      break;
    case CardsType::Brevno:
      if (BrevnoManager* logs = brevnoManager.Get()) {
        const UpgradeBrevno& level = LevelAt(_upgradeBrevno, _indexUpgradeBrevno);
        logs->time = level.Time;
        logs->damage = level.Damage;
      }
      break;
    case CardsType::Mine:
      if (MineManager* mines = mineManager.Get()) {
        const UpgradeMine& level = LevelAt(_upgradeMines, _indexUpgradeMines);
        mines->count = level.count;
        mines->time = level.Time;
        mines->Damage(level.Damage);  // the laid mines take it at once
      }
      break;
    case CardsType::BallLighting:
      if (MolniaManager* balls = molniaManager.Get()) {
        const UpgradeBallLighting& level = LevelAt(_upgradeBallLightings, _indexUpgradeBallLighting);
        balls->count = level.count;
        balls->time = level.Time;
        balls->damage = level.Damage;
      }
      break;
    default:
      break;
  }
}

void WriteLevelInformation(UpgradeLabels& labels, const UpgradesCards& levels, CardsType cardsType, bool withIce) {
  switch (cardsType) {
    case CardsType::CriticalDamage: {
      const UpgradeCriticalDamage& level = levels.CriticalDamageLevel();
      Write(labels.UpgradeCriticalDamagesChance, "Chance:" + F(level.Chance) + " %");
      Write(labels.UpgradeCriticalDamagesValueDamage, "Damage:" + F(level.ValueDamage) + "%");
      break;
    }
    case CardsType::FragmentsArrows: {
      const UpgradeFragmentsArrows& level = levels.FragmentsArrowsLevel();
      Write(labels.UpgradeFragmentsArrowsCount, "Count:" + I(level.Count));
      Write(labels.UpgradeFragmentsArrowsValueDamage, "Damage:" + F(level.ValueDamage) + "%");
      break;
    }
    case CardsType::FireArrows: {
      const UpgradeFireArrow& level = levels.FireArrowLevel();
      Write(labels.UpgradeFireArrowsTime, "Time:" + F(level.Time));
      Write(labels.UpgradeFireArrowsValueDamage, "Damage:" + F(level.ValueDamage));
      break;
    }
    case CardsType::IceArrows: {
      if (!withIce) break;
      const UpgradeFreezeArrows& level = levels.FreezeArrowsLevel();
      Write(labels.UpgradeFreezeArrowsTime, "Time:" + F(level.Time));
      Write(labels.UpgradeFreezeArrowsValue, "Slowdown:" + F(level.Value));
      break;
    }
    case CardsType::ThroughtArrows: {
      const UpgradeThroughArrows& level = levels.ThroughArrowsLevel();
      Write(labels.UpgradeThroughArrowsChance, "Chance:" + F(level.Chance) + "%");
      Write(labels.UpgradeThroughArrowsValueDamage, "Damage:" + F(level.ValueDamage) + "%");
      break;
    }
    case CardsType::Regeneration: {
      const UpgradeRegeneration& level = At(levels._upgradeRegeneration, levels._indexUpgradeRegeneration);
      Write(labels.UpgradeRegenerationTime, "Time:" + F(level.Time));
      Write(labels.UpgradeRegenerationValue, "HP:" + F(level.Value));
      break;
    }
    case CardsType::MaxHealth: {
      const UpgradeMaxHP& level = At(levels._upgradeMaxHP, levels._indexUpgradeMaxHP);
      Write(labels.UpgradeMaxHPValue, "Max HP:" + F(level.Value) + " %");
      break;
    }
    case CardsType::LightingBolt: {
      const UpgradeLighting& level = At(levels._upgradeLightings, levels._indexUpgradeLightings);
      Write(labels.UpgradeLightingsCount, "Count:" + I(level.count));
      Write(labels.UpgradeLightingsDamage, "Damage:" + I(level.Damage));
      Write(labels.UpgradeLightingsTime, "Time:" + F(level.Time));
      break;
    }
    case CardsType::Brevno: {
      const UpgradeBrevno& level = At(levels._upgradeBrevno, levels._indexUpgradeBrevno);
      Write(labels.UpgradeBrevnoTime, "Time:" + F(level.Time));
      Write(labels.UpgradeBrevnoDamage, "Damage:" + I(level.Damage));
      break;
    }
    case CardsType::Mine: {
      const UpgradeMine& level = At(levels._upgradeMines, levels._indexUpgradeMines);
      Write(labels.UpgradeMineCount, "Count:" + I(level.count));
      Write(labels.UpgradeMineDamage, "Damage:" + I(level.Damage));
      Write(labels.UpgradeMineTime, "Time:" + F(level.Time));
      break;
    }
    case CardsType::BallLighting: {
      const UpgradeBallLighting& level = At(levels._upgradeBallLightings, levels._indexUpgradeBallLighting);
      Write(labels.UpgradeBallLightingCount, "Count:" + I(level.count));
      Write(labels.UpgradeBallLightingDamage, "Damage:" + I(level.Damage));
      Write(labels.UpgradeBallLightingTime, "Time:" + F(level.Time));
      break;
    }
    case CardsType::None:
    case CardsType::ShieldBraker: break;
  }
}

}  // namespace ck
