#include "cards/rewarded_cards_menu.h"

#include <algorithm>

#include "cards/card_panels.h"
#include "cards/cards_ui.h"
#include "cards/random_cards.h"
#include "cards/upgrades_cards.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/ad_mediation.h"
#include "platform/ui/label.h"
#include "services/controller_ad_rewarded.h"

namespace ck {

void RewardedCardsMenu::OnEnable() {
  scene().TimeScale(0.0f);
  AllCardsClose();
  levelsLeft_.clear();
  if (randomCards) {
    for (const CardsAndType& entry : randomCards->_cardsUpgrade) {
      levelsLeft_.push_back(_upgradesCards ? _upgradesCards->LevelsLeft(entry.type) : 1);
    }
  }
  cardsType1 = Draw(levelsLeft_);
  cardsType2 = Draw(levelsLeft_);
  cardsType3 = Draw(levelsLeft_);
  if (cardsType1 == CardsType::None) {
    // Every held kind is at its last level: nothing to give, so the menu closes.
    Close();
    return;
  }
  OpenCards(cardsUIs1, cardsType1);
  OpenCards(cardsUIs2, cardsType2);
  OpenCards(cardsUIs3, cardsType3);
  ShowTakeAll();
  scene().TimeScale(0.0f);
}

// With one card the video gives no more than the free pick: only that is offered.
void RewardedCardsMenu::ShowTakeAll() {
  const int drawn = (cardsType1 != CardsType::None) + (cardsType2 != CardsType::None) + (cardsType3 != CardsType::None);
  if (takeAll) takeAll->SetActive(drawn > 1);
  if (takeAllCaption) takeAllCaption->Text(drawn > 2 ? kTakeThree : kTakeTwo);
}

void RewardedCardsMenu::Open3x() {
  if (!ControllerAdRewarded::RewardedAvailable(scene(), "get_3Cards")) return;  // the menu stays open
  scene().Service<AdMediation>().PlayRewarded();
  gameObject().SetActive(false);
  Press(cardsUIs1, cardsType1);
  Press(cardsUIs2, cardsType2);
  Press(cardsUIs3, cardsType3);
  ResumeWhenNoPanel(scene(), _systemManager);
}

void RewardedCardsMenu::Open1x() {
  gameObject().SetActive(false);
  Press(cardsUIs1, cardsType1);
  ResumeWhenNoPanel(scene(), _systemManager);
}

void RewardedCardsMenu::AllCardsClose() {
  for (std::vector<Ref<CardsUI>>* views : {&cardsUIs1, &cardsUIs2, &cardsUIs3}) {
    for (Ref<CardsUI>& view : *views) {
      if (view) view->gameObject().SetActive(false);
    }
  }
}

// A place left empty leaves the row (its views share one holder), so the cards drawn stand centred.
void RewardedCardsMenu::OpenCards(std::vector<Ref<CardsUI>>& views, CardsType type) {
  for (Ref<CardsUI>& view : views) {
    if (!view) continue;
    if (Transform* holder = view->transform().Parent(); holder && holder != &transform())
      holder->gameObject().SetActive(type != CardsType::None);
    if (view->_cardsType == type) view->gameObject().SetActive(true);
  }
}

void RewardedCardsMenu::Press(std::vector<Ref<CardsUI>>& views, CardsType type) {
  if (type == CardsType::None) return;
  for (Ref<CardsUI>& view : views) {
    if (view && view->_cardsType == type) view->Click();
  }
}

// Each place draws among the kinds with a level left that no place before it shows, so
// the menu never shows one card twice nor offers a level that cannot be given; a place
// with nothing left stays empty. Each is as likely, counted in place (nothing collected).
CardsType RewardedCardsMenu::Draw(std::vector<int>& levelsLeft) {
  const auto open =
      static_cast<int>(std::count_if(levelsLeft.begin(), levelsLeft.end(), [](int left) { return left > 0; }));
  if (open == 0) return CardsType::None;
  const int pick = scene().Rng().Range(0, open);
  std::size_t drawn = 0;
  for (int seen = 0;; ++drawn) {
    if (levelsLeft[drawn] > 0 && seen++ == pick) break;
  }
  levelsLeft[drawn] = 0;
  return randomCards->_cardsUpgrade[drawn].type;
}

void RewardedCardsMenu::OnDisable() { ResumeWhenNoPanel(scene(), _systemManager); }

void RewardedCardsMenu::Close() { gameObject().SetActive(false); }

}  // namespace ck
