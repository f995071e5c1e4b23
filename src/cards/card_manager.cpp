#include "cards/card_manager.h"

#include <algorithm>

#include "battlefield/base_manager.h"
#include "cards/random_cards.h"
#include "cards/upgrades_cards.h"

namespace ck {

void CardManager::SetCard(CardsType cardsType) {
  if (cardsType == CardsType::None || CheckingAvailability(cardsType)) return;
  const auto slot = std::find(_mainMaps.begin(), _mainMaps.end(), CardsType::None);
  if (slot == _mainMaps.end()) return;
  if (_randomCards) _randomCards->OpenCards(cardsType);
  ApplyFirstLevel(cardsType);
  *slot = cardsType;
  if (!_upgradesCards) return;
  ++_upgradesCards->CountUpgrade;
  // A kind with nothing to raise (the shield breaker) is never offered as an upgrade.
  if (!_upgradesCards->GetMaxUpgrade(cardsType) && _randomCards) _randomCards->MaxUpgradesCards(cardsType);
}

bool CardManager::CheckingAvailability(CardsType cardsType) const {
  return std::find(_mainMaps.begin(), _mainMaps.end(), cardsType) != _mainMaps.end();
}

void CardManager::ResetCards() { std::fill(_mainMaps.begin(), _mainMaps.end(), CardsType::None); }

void CardManager::aaa() { SetCard(CardsType::Brevno); }

void CardManager::ApplyFirstLevel(CardsType cardsType) {
  if (!_upgradesCards) return;
  switch (cardsType) {
    case CardsType::Regeneration:
    case CardsType::MaxHealth:
      _upgradesCards->ApplyToBase(cardsType, _baseManager.Get());
      break;
    case CardsType::LightingBolt:
      // lightning: _lightningBoltManager's count, time and Damage from the level, then
      // StartAttack(), once the lightning attack exists
      break;
    case CardsType::Brevno:
      // logs: brevnoManager's time and damage from the level first, then ActiveSpawn(), so
      // the first log of a run carries this run's values; once the log attack exists
      break;
    case CardsType::Mine:
      // mines: mineManager's time, damage and count from the level, then SpawnMine(), once
      // the mine attack exists
      break;
    case CardsType::BallLighting:
      // ball lightning: molniaManager's time, damage and count from the level, then
      // StartSpawn(), once the ball-lightning attack exists
      break;
    default:
      break;
  }
}

}  // namespace ck
