#pragma once

#include <string>
#include <string_view>

#include "cards/cards_type.h"
#include "cards/upgrade_labels.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"

namespace ck {

class CardManager;
class GameObject;
class Label;
class SystemManager;
class UpgradesCards;

// A card view: the button that shows one kind in a card menu and takes or raises it when
// pressed. Each showing works out whether the kind is new, held, or at its last level.
class CardsUI : public Behaviour<CardsUI> {
 public:
  CardsType _cardsType = CardsType::None;
  Ref<CardManager> _cardManager;
  Ref<UpgradesCards> _upgradesCards;
  SceneEvent _pressEvent;     // raised after every press; the scene closes the menu with it
  Ref<GameObject> _textOpen;  // the marker of a new card
  UpgradeLabels labels;       // the view's own labels, written by bonus views
  bool cardBonus = false;     // writes its own labels with current and next values
  Ref<SystemManager> _systemManager;

  // Takes the kind, or raises it when held; the game resumes once no panel waits.
  void Click();
  void OnDraw();
  static void ShowText(Ref<Label>& text, const std::string& textt, float val1, float val2, bool open, bool procent,
                       bool maxHP);
  // The text ShowText writes; the second form writes it into `text`, keeping its memory.
  static std::string FormatText(const std::string& textt, float val1, float val2, bool open, bool procent, bool maxHP);
  static void FormatText(std::string& text, std::string_view textt, float val1, float val2, bool open, bool procent,
                         bool maxHP);

  void OnEnable() override;
};

}  // namespace ck
