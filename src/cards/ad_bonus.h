#pragma once

#include <vector>

#include "cards/cards_type.h"
#include "cards/upgrade_labels.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class CardsUI;
class GameObject;
class RandomCards;
class SystemManager;
class UpgradesCards;

// The one-card offer: a held kind with a level left, raised for a rewarded video.
class AdBonus : public Behaviour<AdBonus> {
 public:
  std::vector<Ref<CardsUI>> cardsUIs;  // one view per kind
  Ref<RandomCards> randomCards;
  CardsType cardsType = CardsType::None;
  Ref<GameObject> body;
  UpgradeLabels labels;
  Ref<UpgradesCards> _upgradesCards;
  Ref<SystemManager> _systemManager;

  // Pauses, draws the kind and shows its view.
  void OnEnable() override;
  // Hidden by anything (a press, the end screen), it gives back the pause it took.
  void OnDisable() override;
  // Accept: the video, then the level; without a video the offer stays open.
  void Click();
  // Decline.
  void NoThinks();
  void OnDraw(CardsType _cardsType);

 private:
  void Close();
};

}  // namespace ck
