/*
 * Drives a card view: showing it picks between the new, held and finished states, and pressing it
 * takes or raises the kind. OnEnable settles the state and then calls OnDraw, which asks the
 * kind's row in CardKinds for current and next values and has FormatText turn them into coloured
 * text. Click changes the card first, then raises the press event, then tries to resume the game.
 */
#include "cards/cards_ui.h"

#include <cmath>

#include "cards/card_kinds.h"
#include "cards/card_manager.h"
#include "cards/card_panels.h"
#include "cards/upgrades_cards.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"

namespace ck {

void CardsUI::Click() {
  if (_cardManager && _cardManager->CheckingAvailability(_cardsType)) {
    if (_upgradesCards) _upgradesCards->UpgradesCard(_cardsType);
  } else if (_cardManager) {
    _cardManager->SetCard(_cardsType);
  }
  // The press event closes the menu before the resume looks for open panels.
  _pressEvent.Invoke();
  ResumeWhenNoPanel(scene(), _systemManager);
}

void CardsUI::OnEnable() {
  const bool held = _cardManager && _cardManager->CheckingAvailability(_cardsType);
  if (held) {
    if (_textOpen) _textOpen->SetActive(false);
    // Tests the reference too, so the call below can use it without another check.
    if (!_upgradesCards || !_upgradesCards->GetMaxUpgrade(_cardsType)) {
      // Nothing left to raise: the view goes and reads no level past the table's end.
      gameObject().SetActive(false);
      return;
    }
    _upgradesCards->DrawIformationUpgrade(_cardsType);
  } else if (_textOpen) {
    _textOpen->SetActive(true);
  }
  OnDraw();
}

void CardsUI::OnDraw() {
  if (!cardBonus || !_upgradesCards) return;
  const UpgradesCards& levels = *_upgradesCards;
  const int i = levels.LevelIndex(_cardsType);
  const bool held = _cardManager && _cardManager->CheckingAvailability(_cardsType);
  // An index above 0 shows the gain as well, even if the kind is not held.
  const bool open = held || i > 0;
  const CardKind* kind = CardKinds::Shipped().Find(_cardsType);
  // The shield breaker has no value rows and stops here.
  if (!kind || !kind->valueRows) return;
  labels.Show(_cardsType, true);
  for (const CardValueRow& row : kind->valueRows(levels, i)) {
    ShowText(labels.*row.label, row.caption, row.current, row.next, open, row.procent, row.maxHP);
  }
}

void CardsUI::ShowText(Ref<Label>& text, const std::string& textt, float val1, float val2, bool open, bool procent,
                       bool maxHP) {
  if (!text) return;
  thread_local std::string written;  // a menu drawn again writes into the same memory
  FormatText(written, textt, val1, val2, open, procent, maxHP);
  text->Text(written);
}

std::string CardsUI::FormatText(const std::string& textt, float val1, float val2, bool open, bool procent, bool maxHP) {
  std::string text;
  FormatText(text, textt, val1, val2, open, procent, maxHP);
  return text;
}

void CardsUI::FormatText(std::string& text, std::string_view textt, float val1, float val2, bool open, bool procent,
                         bool maxHP) {
  text.clear();
  text += open ? "<color=#FAFF00>" : "<color=green>";
  text += textt;
  // A new card shows only its first value; val2 is not used.
  if (!open) {
    text += maxHP ? ": +" : ": ";
    text += NumberText::Float(val1);
    if (maxHP || procent) text += "%";
    return;
  }
  float gain = val2 - val1;
  // Two infinite values give NaN, which is shown as no gain.
  if (std::isnan(gain)) gain = 0.0f;
  // maxHP wins over procent: it puts its plus before the colon and its percent sign only
  // after the gain.
  text += maxHP ? "+: " : ": ";
  text += NumberText::Float(val1);
  const bool percent = maxHP || procent;
  // A chance of 10 then 15 reads Chance: 10% +5%, with the gain in green; 10 then 10 ends here as
  // Chance: 10%.
  if (gain == 0.0f) {
    if (percent) text += "%";
    return;
  }
  if (!maxHP && procent) text += "%";
  text += gain > 0.0f ? "<color=green> +" : "<color=green> ";
  text += NumberText::Float(gain);
  if (percent) text += "%";
}

}  // namespace ck
