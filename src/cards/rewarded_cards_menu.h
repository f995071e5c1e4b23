#pragma once

#include <vector>

#include "cards/cards_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class CardsUI;
class GameObject;
class Label;
class RandomCards;
class SystemManager;
class UpgradesCards;

// The three-card menu a bonus sphere opens: up to three held kinds, each shown once, all
// of them for a rewarded video or the first one for free.
class RewardedCardsMenu : public Behaviour<RewardedCardsMenu> {
 public:
  static constexpr const char* kTakeThree = "All three: watch a video";
  static constexpr const char* kTakeTwo = "Both: watch a video";

  std::vector<Ref<CardsUI>> cardsUIs1;
  std::vector<Ref<CardsUI>> cardsUIs2;
  std::vector<Ref<CardsUI>> cardsUIs3;
  Ref<RandomCards> randomCards;
  CardsType cardsType1 = CardsType::None;
  CardsType cardsType2 = CardsType::None;
  CardsType cardsType3 = CardsType::None;
  Ref<UpgradesCards> _upgradesCards;  // how many levels each kind has left
  Ref<SystemManager> _systemManager;
  Ref<GameObject> takeAll;  // the video button, and its caption naming how many it gives
  Ref<Label> takeAllCaption;

  // Pauses, draws three kinds and shows their views.
  void OnEnable() override;
  // Hidden by anything (a press, the end screen), it gives back the pause it took.
  void OnDisable() override;
  void Open3x();
  void Open1x();

 private:
  void AllCardsClose();
  void OpenCards(std::vector<Ref<CardsUI>>& views, CardsType type);
  static void Press(std::vector<Ref<CardsUI>>& views, CardsType type);
  CardsType Draw(std::vector<int>& levelsLeft);
  void ShowTakeAll();
  void Close();

  std::vector<int> levelsLeft_;  // the draw's counts, kept from one opening to the next
};

}  // namespace ck
