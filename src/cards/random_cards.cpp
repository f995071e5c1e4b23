/*
 * Moves card entries through two lists: OpenCards takes a kind out of the open list into the
 * upgrade list, and MaxUpgradesCards drops it from there. A draw works on copies of both lists and
 * removes what it takes, so no entry comes up twice in one draw and the lasting lists stay
 * untouched.
 */
#include "cards/random_cards.h"

#include <algorithm>
#include <array>

#include "cards/card_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

namespace {
constexpr std::size_t kDrawnSlots = 10;  // the draw mixes in new cards while one of these is free
}  // namespace

void RandomCards::StartGame() {
  _cardsOpen = _allCardsAndTypes;
  _cardsUpgrade.clear();
}

void RandomCards::OpenCards(CardsType cardsType) {
  // The index stands still after an erase, because the next entry has slid into its place.
  for (std::size_t i = 0; i < _cardsOpen.size();) {
    if (_cardsOpen[i].type == cardsType) {
      _cardsUpgrade.push_back(_cardsOpen[i]);
      _cardsOpen.erase(_cardsOpen.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void RandomCards::MaxUpgradesCards(CardsType cardsType) {
  std::erase_if(_cardsUpgrade, [cardsType](const CardsAndType& entry) { return entry.type == cardsType; });
}

void RandomCards::Cards() {
  for (CardsAndType& entry : _allCardsAndTypes) {
    if (entry.cards) entry.cards->SetActive(false);
  }
  _cardsOpenTemp = _cardsOpen;
  _cardsUpgradeTemp = _cardsUpgrade;
  std::array<Ref<GameObject>, 3> drawn;
  std::size_t count = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // An entry without a view uses up its try, so fewer than three cards can come out while
    // entries remain.
    if (Ref<GameObject> card = GetCard().first) drawn[count++] = card;
  }
  if (count == 0) {
    if (_menuCardsSelect) _menuCardsSelect->SetActive(false);
    return;
  }
  // The menu comes on before its cards, since its showing hides the information labels.
  if (_menuCardsSelect) _menuCardsSelect->SetActive(true);
  for (std::size_t i = 0; i < count; ++i) {
    if (drawn[i]) drawn[i]->SetActive(true);
  }
}

std::pair<Ref<GameObject>, bool> RandomCards::GetCard() {
  const std::vector<CardsType>* slots = _cardManager ? &_cardManager->_mainMaps : nullptr;
  // Slots fill in order, so an empty first one means no card is held and only new ones can be
  // offered.
  const bool noneHeld = !slots || slots->empty() || slots->front() == CardsType::None;
  if (noneHeld) return {TakeFrom(_cardsOpenTemp), true};
  // Keeps the scan inside a shorter slot list; with 12 slots only the first 10 count.
  const std::size_t drawnSlots = std::min(slots->size(), kDrawnSlots);
  const bool full = std::all_of(slots->begin(), slots->begin() + static_cast<std::ptrdiff_t>(drawnSlots),
                                [](CardsType slot) { return slot != CardsType::None; });
  if (full) return {TakeFrom(_cardsUpgradeTemp), false};
  // Either list may run dry before three cards are drawn; the other one stands in.
  const bool upgrade = scene().Rng().Range(0, 2) == 1;
  if ((upgrade && !_cardsUpgradeTemp.empty()) || _cardsOpenTemp.empty()) return {TakeFrom(_cardsUpgradeTemp), false};
  return {TakeFrom(_cardsOpenTemp), true};
}

Ref<GameObject> RandomCards::TakeFrom(std::vector<CardsAndType>& list) {
  // An empty list has no valid index to roll, so it must return before the roll.
  if (list.empty()) return {};
  const auto index = static_cast<std::size_t>(scene().Rng().Range(0, static_cast<int>(list.size())));
  Ref<GameObject> card = list[index].cards;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return card;
}

}  // namespace ck
