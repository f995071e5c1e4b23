#pragma once

#include <utility>
#include <vector>

#include "cards/cards_and_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class CardManager;
class GameObject;

// The level-up draw: keeps the kinds not yet held and the held kinds with a level left,
// and at each level-up shows up to three of them in the card menu.
class RandomCards : public Behaviour<RandomCards> {
 public:
  Ref<CardManager> _cardManager;
  std::vector<CardsAndType> _allCardsAndTypes;  // one entry per offered kind, in scene order
  std::vector<CardsAndType> _cardsOpen;         // new cards
  std::vector<CardsAndType> _cardsUpgrade;      // held kinds with a level left, in pick order
  std::vector<CardsAndType> _cardsOpenTemp;
  std::vector<CardsAndType> _cardsUpgradeTemp;
  Ref<GameObject> _menuCardsSelect;

  void StartGame();
  void OpenCards(CardsType cardsType);
  void MaxUpgradesCards(CardsType cardsType);
  // One level-up draw. With nothing to offer the menu stays hidden, so nothing waits
  // for a press that cannot come.
  void Cards();
  // One card from the working copies: its view (empty when nothing is left) and whether
  // it is a new card.
  std::pair<Ref<GameObject>, bool> GetCard();

 private:
  Ref<GameObject> TakeFrom(std::vector<CardsAndType>& list);
};

}  // namespace ck
