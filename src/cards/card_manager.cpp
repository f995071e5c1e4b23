/*
 * Keeps the slots of held card kinds; SetCard fills a free one, applies the first level and tells
 * the arrows, the upgrade count and the card offer.
 */
#include "cards/card_manager.h"

#include <algorithm>

#include "cards/card_kinds.h"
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
  // Comes after the slot is filled, because the held flags are worked out from the slots.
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
  // Empties the slots but leaves the level indexes in UpgradesCards as they are.
  std::fill(_mainMaps.begin(), _mainMaps.end(), CardsType::None);
  WriteHeldArrowCards();
}

void CardManager::WriteHeldArrowCards() {
  if (!arrowCards) return;
  for (const CardKind& kind : CardKinds::Shipped().All()) {
    // Writes false as well as true, which is how a reset clears the arrow flags.
    if (kind.arrowHeld) kind.arrowHeld(*arrowCards) = CheckingAvailability(kind.type);
  }
}

void CardManager::aaa() { SetCard(CardsType::Brevno); }

void CardManager::ApplyFirstLevel(CardsType cardsType) {
  const CardKind* kind = CardKinds::Shipped().Find(cardsType);
  if (_upgradesCards && kind && kind->take) kind->take(*this, *_upgradesCards);
}

}  // namespace ck
