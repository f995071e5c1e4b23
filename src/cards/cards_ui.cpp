/*
 * Drives one card view: a press takes or raises its kind, and enabling the view fills its labels
 * with the numbers of the kind's level. OnEnable first settles whether the card is held and can
 * still rise; only then does OnDraw pick the current and next records from the upgrade tables and
 * gather them as rows. FormatText turns each row into coloured text, and ShowText puts it on its
 * label. The held cards and levels belong to the card manager and the upgrade tables, so the view
 * keeps no copy of them.
 */
#include "cards/cards_ui.h"

#include <cmath>

#include "cards/card_manager.h"
#include "cards/card_panels.h"
#include "cards/upgrades_cards.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"

namespace ck {

namespace {

// One line of the card's text. `label` points at a member of `labels`, so rows are built and used
// up within a single OnDraw.
struct Row {
  Ref<Label>* label;
  const char* text;
  float current;
  float next;
  bool procent;
  bool maxHP;
};

// The current and next record of one table, the next held at the table's end.
template <class Record>
std::pair<const Record&, const Record&> CurrentAndNext(const std::vector<Record>& table, int index) {
  // On the last level both halves are the same record, so the gain comes out as zero and
  // FormatText shows the value alone. The pair holds references, so the table must not change
  // while they are in use.
  return {UpgradesCards::LevelAt(table, index), UpgradesCards::LevelAt(table, index + 1)};
}

float AsFloat(int value) { return static_cast<float>(value); }

}  // namespace

void CardsUI::Click() {
  // Tested before anything is taken, so one press either raises a held kind or takes a new one,
  // never both. Without a card manager nothing is taken, yet the menu event and the resume still
  // follow.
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
  // Without a card manager the kind counts as not held and is shown as a new card.
  const bool held = _cardManager && _cardManager->CheckingAvailability(_cardsType);
  if (held) {
    if (_textOpen) _textOpen->SetActive(false);
    // GetMaxUpgrade is true while a level is left; missing upgrade tables are treated like a
    // finished kind.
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
  // Without the cardBonus flag or the upgrade tables the labels keep the text they have.
  if (!cardBonus || !_upgradesCards) return;
  const UpgradesCards& levels = *_upgradesCards;
  const int i = levels.LevelIndex(_cardsType);
  const bool held = _cardManager && _cardManager->CheckingAvailability(_cardsType);
  // A level index above zero also counts as open, so a raised kind shows its gain even while it is
  // not in a slot.
  const bool open = held || i > 0;
  std::vector<Row> rows;
  switch (_cardsType) {
    case CardsType::CriticalDamage: {
      auto [c, n] = CurrentAndNext(levels._upgradeCriticalDamages, i);
      // This damage is stored as a factor and scaled for display: 0.5 shows as 50%. The other
      // tables' values are shown unscaled.
      rows = {{&labels.UpgradeCriticalDamagesChance, "Chance", c.Chance, n.Chance, true, false},
              {&labels.UpgradeCriticalDamagesValueDamage, "Damage", c.ValueDamage * 100.0f, n.ValueDamage * 100.0f,
               true, false}};
      break;
    }
    case CardsType::FragmentsArrows: {
      auto [c, n] = CurrentAndNext(levels._upgradeFragmentsArrows, i);
      rows = {{&labels.UpgradeFragmentsArrowsCount, "Fragments", AsFloat(c.Count), AsFloat(n.Count), false, false},
              {&labels.UpgradeFragmentsArrowsValueDamage, "Damage", c.ValueDamage, n.ValueDamage, true, false}};
      break;
    }
    case CardsType::FireArrows: {
      auto [c, n] = CurrentAndNext(levels._upgradeFireArrow, i);
      rows = {{&labels.UpgradeFireArrowsTime, "Time", c.Time, n.Time, false, false},
              {&labels.UpgradeFireArrowsValueDamage, "Damage", c.ValueDamage, n.ValueDamage, false, false}};
      break;
    }
    case CardsType::IceArrows: {
      auto [c, n] = CurrentAndNext(levels._upgradeFreezeArrows, i);
      rows = {{&labels.UpgradeFreezeArrowsTime, "Cooldown", c.Time, n.Time, false, false},
              {&labels.UpgradeFreezeArrowsValue, "Slowdown", c.Value, n.Value, false, false}};
      break;
    }
    case CardsType::ThroughtArrows: {
      auto [c, n] = CurrentAndNext(levels._upgradeThroughArrows, i);
      rows = {{&labels.UpgradeThroughArrowsChance, "Chance", c.Chance, n.Chance, true, false},
              {&labels.UpgradeThroughArrowsValueDamage, "Damage", c.ValueDamage, n.ValueDamage, true, false}};
      break;
    }
    case CardsType::Regeneration: {
      auto [c, n] = CurrentAndNext(levels._upgradeRegeneration, i);
      rows = {{&labels.UpgradeRegenerationTime, "Cooldown", c.Time, n.Time, false, false},
              {&labels.UpgradeRegenerationValue, "HP regen", c.Value, n.Value, false, false}};
      break;
    }
    case CardsType::MaxHealth: {
      auto [c, n] = CurrentAndNext(levels._upgradeMaxHP, i);
      // The one row with maxHP set, which gives it the plus and percent layout of its own in
      // FormatText.
      rows = {{&labels.UpgradeMaxHPValue, "HP", c.Value, n.Value, false, true}};
      break;
    }
    case CardsType::LightingBolt: {
      auto [c, n] = CurrentAndNext(levels._upgradeLightings, i);
      rows = {{&labels.UpgradeLightingsCount, "Strikes", AsFloat(c.count), AsFloat(n.count), false, false},
              {&labels.UpgradeLightingsDamage, "Damage", AsFloat(c.Damage), AsFloat(n.Damage), false, false},
              {&labels.UpgradeLightingsTime, "Cooldown", c.Time, n.Time, false, false}};
      break;
    }
    case CardsType::Brevno: {
      auto [c, n] = CurrentAndNext(levels._upgradeBrevno, i);
      rows = {{&labels.UpgradeBrevnoDamage, "Damage", AsFloat(c.Damage), AsFloat(n.Damage), false, false},
              {&labels.UpgradeBrevnoTime, "Cooldown", c.Time, n.Time, false, false}};
      break;
    }
    case CardsType::Mine: {
      auto [c, n] = CurrentAndNext(levels._upgradeMines, i);
      rows = {{&labels.UpgradeMineCount, "Mines", AsFloat(c.count), AsFloat(n.count), false, false},
              {&labels.UpgradeMineDamage, "Damage", AsFloat(c.Damage), AsFloat(n.Damage), false, false},
              {&labels.UpgradeMineTime, "Cooldown", c.Time, n.Time, false, false}};
      break;
    }
    case CardsType::BallLighting: {
      auto [c, n] = CurrentAndNext(levels._upgradeBallLightings, i);
      rows = {{&labels.UpgradeBallLightingCount, "Strikes", AsFloat(c.count), AsFloat(n.count), false, false},
              {&labels.UpgradeBallLightingDamage, "Damage", AsFloat(c.Damage), AsFloat(n.Damage), false, false},
              {&labels.UpgradeBallLightingTime, "Cooldown", c.Time, n.Time, false, false}};
      break;
    }
    case CardsType::None:
    // These kinds have no rows, so the return leaves the labels untouched.
    case CardsType::ShieldBraker: return;
  }
  labels.Show(_cardsType, true);
  for (Row& row : rows) ShowText(*row.label, row.text, row.current, row.next, open, row.procent, row.maxHP);
}

void CardsUI::ShowText(Ref<Label>& text, const std::string& textt, float val1, float val2, bool open, bool procent,
                       bool maxHP) {
  // An unset label is skipped, so a view may carry only some of its kind's labels.
  if (text) text->Text(FormatText(textt, val1, val2, open, procent, maxHP));
}

// Closed cards show only the first value, open ones the value and its gain. With procent, 10 and
// 15 give "Chance: 10%" when closed and "Chance: 10% +5%" when open. With maxHP the same numbers
// give "HP: +10%" and "HP+: 10 +5%".
std::string CardsUI::FormatText(const std::string& textt, float val1, float val2, bool open, bool procent,
                                bool maxHP) {
  const std::string value = NumberText::Float(val1);
  if (!open) {
    if (maxHP) return "<color=green>" + textt + ": +" + value + "%";
    return "<color=green>" + textt + ": " + value + (procent ? "%" : "");
  }
  float gain = val2 - val1;
  // Subtracting two equal infinities gives NaN; as zero it takes the no-gain path below.
  if (std::isnan(gain)) gain = 0.0f;
  // maxHP wins over procent: it puts its plus before the colon and its percent sign only
  // after the gain.
  std::string text = "<color=#FAFF00>" + textt + (maxHP ? "+: " : ": ") + value;
  const bool percent = maxHP || procent;
  // With no gain to follow, the percent sign goes straight after the value, for maxHP too: "HP+:
  // 10%".
  if (gain == 0.0f) return percent ? text + "%" : text;
  if (!maxHP && procent) text += "%";
  // Only a rise needs its sign written; a fall brings its own minus, so a cooldown going from 10
  // to 8 reads "Cooldown: 10 -2".
  text += gain > 0.0f ? "<color=green> +" : "<color=green> ";
  text += NumberText::Float(gain);
  if (percent) text += "%";
  return text;
}

}  // namespace ck
