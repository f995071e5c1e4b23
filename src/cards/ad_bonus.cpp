#include "cards/ad_bonus.h"

#include "cards/card_panels.h"
#include "cards/cards_ui.h"
#include "cards/random_cards.h"
#include "cards/upgrades_cards.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/ad_mediation.h"
#include "services/controller_ad_rewarded.h"

namespace ck {

void AdBonus::OnEnable() {
  scene().TimeScale(0.0f);
  for (Ref<CardsUI>& view : cardsUIs) {
    if (view) view->gameObject().SetActive(false);
  }
  const int count = randomCards ? static_cast<int>(randomCards->_cardsUpgrade.size()) : 0;
  if (count == 0) {
    // Nothing to offer: the offer closes instead of waiting for a press that cannot help.
    cardsType = CardsType::None;
    Close();
    return;
  }
  // The kind taken last is drawn only when it is the only one.
  const int index = scene().Rng().Range(0, count - 1);
  cardsType = randomCards->_cardsUpgrade[static_cast<std::size_t>(index)].type;
  for (Ref<CardsUI>& view : cardsUIs) {
    if (view && view->_cardsType == cardsType) view->gameObject().SetActive(true);
  }
}

void AdBonus::Click() {
  for (Ref<CardsUI>& view : cardsUIs) {
    if (!view || view->_cardsType != cardsType) continue;
    if (!ControllerAdRewarded::RewardedAvailable(scene(), "get_AD_Bonus_Cards")) return;  // the offer stays open
    scene().Service<AdMediation>().PlayRewarded();
    view->Click();
    Close();
    return;
  }
}

void AdBonus::NoThinks() { Close(); }

void AdBonus::OnDraw(CardsType _cardsType) {
  if (_upgradesCards) WriteLevelInformation(labels, *_upgradesCards, _cardsType, false);
}

void AdBonus::OnDisable() { ResumeWhenNoPanel(scene(), _systemManager); }

void AdBonus::Close() { gameObject().SetActive(false); }

}  // namespace ck
