#include "cards/card_manager.h"

#include <algorithm>

#include "attacks/brevno_manager.h"
#include "attacks/lightning_bolt_manager.h"
#include "attacks/mine_manager.h"
#include "attacks/molnia_manager.h"
#include "battlefield/base_manager.h"
#include "cards/random_cards.h"
#include "cards/upgrades_cards.h"
#include "crossbow/arrow_cards.h"

namespace ck {

void CardManager::SetCard(CardsType cardsType) {
  if (cardsType == CardsType::None || CheckingAvailability(cardsType)) return;
  const auto slot = std::find(_mainMaps.begin(), _mainMaps.end(), CardsType::None);
  if (slot == _mainMaps.end()) return;
  if (_randomCards) _randomCards->OpenCards(cardsType);
  ApplyFirstLevel(cardsType);
  *slot = cardsType;
  WriteHeldArrowCards();
  if (!_upgradesCards) return;
  ++_upgradesCards->CountUpgrade;
  // A kind with nothing to raise (the shield breaker) is never offered as an upgrade.
  if (!_upgradesCards->GetMaxUpgrade(cardsType) && _randomCards) _randomCards->MaxUpgradesCards(cardsType);
}

bool CardManager::CheckingAvailability(CardsType cardsType) const {
  return std::find(_mainMaps.begin(), _mainMaps.end(), cardsType) != _mainMaps.end();
}

void CardManager::ResetCards() {
  std::fill(_mainMaps.begin(), _mainMaps.end(), CardsType::None);
  WriteHeldArrowCards();
}

void CardManager::WriteHeldArrowCards() {
  if (!arrowCards) return;
  ArrowCards& arrows = *arrowCards;
  arrows.fragments.held = CheckingAvailability(CardsType::FragmentsArrows);
  arrows.through.held = CheckingAvailability(CardsType::ThroughtArrows);
  arrows.fire.held = CheckingAvailability(CardsType::FireArrows);
  arrows.critical.held = CheckingAvailability(CardsType::CriticalDamage);
  arrows.ice.held = CheckingAvailability(CardsType::IceArrows);
  arrows.shieldBreaker.held = CheckingAvailability(CardsType::ShieldBraker);
}

void CardManager::aaa() { SetCard(CardsType::Brevno); }

void CardManager::ApplyFirstLevel(CardsType cardsType) {
  if (!_upgradesCards) return;
  switch (cardsType) {
    case CardsType::Regeneration:
    case CardsType::MaxHealth:
      _upgradesCards->ApplyToBase(cardsType, _baseManager.Get());
      break;
    case CardsType::LightingBolt:
      if (LightningBoltManager* lightning = _lightningBoltManager.Get()) {
        const UpgradeLighting& level = UpgradesCards::LevelAt(_upgradesCards->_upgradeLightings, _upgradesCards->_indexUpgradeLightings);
        lightning->count = level.count;
        lightning->time = level.Time;
        lightning->Damage = level.Damage;
        lightning->StartAttack();
      }
      break;
    case CardsType::Brevno:
      // The values first, so the first log of a run carries this run's level.
      if (BrevnoManager* logs = brevnoManager.Get()) {
        const UpgradeBrevno& level = UpgradesCards::LevelAt(_upgradesCards->_upgradeBrevno, _upgradesCards->_indexUpgradeBrevno);
        logs->time = level.Time;
        logs->damage = level.Damage;
        logs->ActiveSpawn();
      }
      break;
    case CardsType::Mine:
      if (MineManager* mines = mineManager.Get()) {
        const UpgradeMine& level = UpgradesCards::LevelAt(_upgradesCards->_upgradeMines, _upgradesCards->_indexUpgradeMines);
        mines->time = level.Time;
        mines->damage = level.Damage;
        mines->count = level.count;
        mines->SpawnMine();
      }
      break;
    case CardsType::BallLighting:
      if (MolniaManager* balls = molniaManager.Get()) {
        const UpgradeBallLighting& level =
            UpgradesCards::LevelAt(_upgradesCards->_upgradeBallLightings, _upgradesCards->_indexUpgradeBallLighting);
        balls->time = level.Time;
        balls->damage = level.Damage;
        balls->count = level.count;
        balls->StartSpawn();
      }
      break;
    default:
      break;
  }
}

}  // namespace ck
