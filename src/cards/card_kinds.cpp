/*
 * Builds the table through which the card code treats different kinds alike: a row says which
 * level table and index a kind uses, how its labels are written, and what a take or a raise
 * changes in the game. The functions in a row keep no state of their own. They look up a level
 * through the index held in UpgradesCards and copy its values into labels, the arrows' card
 * effects, the base or an attack manager. Rows leave out what a kind does not need, so CardManager
 * and CardsUI test a function before they call it.
 */
#include "cards/card_kinds.h"

#include <algorithm>
#include <string>

#include "attacks/brevno_manager.h"
#include "attacks/lightning_bolt_manager.h"
#include "attacks/mine_manager.h"
#include "attacks/molnia_manager.h"
#include "battlefield/base_manager.h"
#include "cards/card_manager.h"
#include "cards/upgrades_cards.h"
#include "crossbow/arrow_cards.h"
#include "platform/base/each_once.h"
#include "platform/base/number_text.h"
#include "platform/ui/label.h"

namespace ck {

namespace {

using Cards = UpgradesCards;
using Labels = UpgradeLabels;
using Rows = CardValueRows;

// One kind's level table and its index in UpgradesCards, and the records they pick.
template <auto kTable, auto kIndex>
struct Levels {
  // Points to the member rather than to a value, so a row can name the index of its kind without
  // having an UpgradesCards at hand.
  static constexpr int Cards::*kIndexField = kIndex;
  static std::size_t Count(const Cards& cards) { return (cards.*kTable).size(); }
  // The index goes to LevelAt unchanged. The value rows ask for i + 1 as well as i, so a card at
  // index 2 asks for the record at index 3 too.
  static const auto& At(const Cards& cards, int index) { return Cards::LevelAt(cards.*kTable, index); }
  // The index is read afresh on each call. A raise therefore works with the new level only if the
  // index was moved before it runs.
  static const auto& Current(const Cards& cards) { return At(cards, cards.*kIndex); }
};

using Critical = Levels<&Cards::_upgradeCriticalDamages, &Cards::_indexUpgradeCriticalDamages>;
using Fragments = Levels<&Cards::_upgradeFragmentsArrows, &Cards::_indexUpgradeFragmentsArrows>;
using Fire = Levels<&Cards::_upgradeFireArrow, &Cards::_indexUpgradeFireArrow>;
using Ice = Levels<&Cards::_upgradeFreezeArrows, &Cards::_indexUpgradeFreezeArrows>;
using Through = Levels<&Cards::_upgradeThroughArrows, &Cards::_indexUpgradeThroughArrows>;
using Regeneration = Levels<&Cards::_upgradeRegeneration, &Cards::_indexUpgradeRegeneration>;
using MaxHealth = Levels<&Cards::_upgradeMaxHP, &Cards::_indexUpgradeMaxHP>;
using Lightning = Levels<&Cards::_upgradeLightings, &Cards::_indexUpgradeLightings>;
using Logs = Levels<&Cards::_upgradeBrevno, &Cards::_indexUpgradeBrevno>;
using Mines = Levels<&Cards::_upgradeMines, &Cards::_indexUpgradeMines>;
using Balls = Levels<&Cards::_upgradeBallLightings, &Cards::_indexUpgradeBallLighting>;

std::string F(float value) { return NumberText::Float(value); }
std::string I(int value) { return NumberText::Int(value); }
// The value rows hold floating-point numbers, and a braced initialiser does not accept an int
// variable there without a cast.
float AsFloat(int value) { return static_cast<float>(value); }

// A label that is not set is skipped, so a view may carry just some of a kind's labels.
void Write(Ref<Label>& label, const std::string& text) {
  if (label) label->Text(text);
}

// Serves both the take and the raise of the regeneration card, which differ only in the object
// whose base reference they pass. Without a base nothing happens.
void Regenerate(BaseManager* base, const Cards& cards) {
  if (!base) return;
  const UpgradeRegeneration& level = Regeneration::Current(cards);
  base->RengenEnable(level.Time, level.Value);
}

// The new maximum is worked out from the maximum the base has at that moment, not from a stored
// starting value. Call it once for a level gained, not to refresh the value.
void RaiseMaxHP(BaseManager* base, const Cards& cards) {
  if (base) base->SetMaxHP(Cards::RaisedMaxHP(base->maxHP, MaxHealth::Current(cards).Value));
}

}  // namespace

// The table is a local static, so it is built on the first call and shared by later ones; if the
// check throws, nothing is kept and the next call builds it again. The rows use designated
// initialisers, which must keep the order in which CardKind declares its fields. A field left out
// takes its default, as take does in the arrow rows.
const CardKinds& CardKinds::Shipped() {
  // In the order of the kinds' values.
  // clang-format off
  static const CardKinds kinds({
      {.type = CardsType::CriticalDamage, .levelCount = Critical::Count, .levelIndex = Critical::kIndexField,
       .labels = {&Labels::UpgradeCriticalDamagesChance, &Labels::UpgradeCriticalDamagesValueDamage},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         // The two fields have different units. Chance is stored in per cent and printed as it is,
         // while a ValueDamage of 2 is printed as 200%.
         const UpgradeCriticalDamage& level = Critical::Current(cards);
         Write(labels.UpgradeCriticalDamagesChance, "Chance:" + F(level.Chance) + " %");
         // The multiplier as a per cent, as the bonus card shows it: "1.5%" for ×1.5 misread.
         Write(labels.UpgradeCriticalDamagesValueDamage, "Damage:" + F(level.ValueDamage * 100.0f) + "%");
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         // The rows use the same scaling as the label above, for the next level too, so the gain
         // comes out in per cent: multipliers 1.5 and 2 give 150 and 200, shown as 150% with a
         // gain of +50%.
         const UpgradeCriticalDamage &c = Critical::At(cards, i), &n = Critical::At(cards, i + 1);
         // The two flags at the end of a row are procent and maxHP, in that order, as CardsUI
         // hands them to FormatText.
         return {{&Labels::UpgradeCriticalDamagesChance, "Chance", c.Chance, n.Chance, true, false},
                 {&Labels::UpgradeCriticalDamagesValueDamage, "Damage", c.ValueDamage * 100.0f, n.ValueDamage * 100.0f,
                  true, false}};
       },
       .arrowHeld = [](ArrowCards& arrows) -> bool& { return arrows.critical.held; },
       .writeCurrent = [](Cards& cards) {
         // The arrows get the multiplier unscaled, so 1.5 stays 1.5 here although the label says
         // 150%. Only the values are written; the held flag is set apart from them, by CardManager
         // through arrowHeld.
         if (ArrowCards* arrows = cards.arrowCards.Get()) {
           const UpgradeCriticalDamage& level = Critical::Current(cards);
           arrows->critical.chance = level.Chance;
           arrows->critical.damage = level.ValueDamage;
         }
       }},
      {.type = CardsType::FragmentsArrows, .levelCount = Fragments::Count, .levelIndex = Fragments::kIndexField,
       .labels = {&Labels::UpgradeFragmentsArrowsCount, &Labels::UpgradeFragmentsArrowsValueDamage},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         const UpgradeFragmentsArrows& level = Fragments::Current(cards);
         Write(labels.UpgradeFragmentsArrowsCount, "Count:" + I(level.Count));
         Write(labels.UpgradeFragmentsArrowsValueDamage, "Damage:" + F(level.ValueDamage) + "%");
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeFragmentsArrows &c = Fragments::At(cards, i), &n = Fragments::At(cards, i + 1);
         return {{&Labels::UpgradeFragmentsArrowsCount, "Fragments", AsFloat(c.Count), AsFloat(n.Count), false, false},
                 {&Labels::UpgradeFragmentsArrowsValueDamage, "Damage", c.ValueDamage, n.ValueDamage, true, false}};
       },
       .arrowHeld = [](ArrowCards& arrows) -> bool& { return arrows.fragments.held; },
       .writeCurrent = [](Cards& cards) {
         if (ArrowCards* arrows = cards.arrowCards.Get()) {
           const UpgradeFragmentsArrows& level = Fragments::Current(cards);
           arrows->fragments.count = level.Count;
           arrows->fragments.damage = level.ValueDamage;
         }
       }},
      {.type = CardsType::FireArrows, .levelCount = Fire::Count, .levelIndex = Fire::kIndexField,
       .labels = {&Labels::UpgradeFireArrowsTime, &Labels::UpgradeFireArrowsValueDamage},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         const UpgradeFireArrow& level = Fire::Current(cards);
         Write(labels.UpgradeFireArrowsTime, "Time:" + F(level.Time));
         Write(labels.UpgradeFireArrowsValueDamage, "Damage:" + F(level.ValueDamage));
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeFireArrow &c = Fire::At(cards, i), &n = Fire::At(cards, i + 1);
         return {{&Labels::UpgradeFireArrowsTime, "Time", c.Time, n.Time, false, false},
                 {&Labels::UpgradeFireArrowsValueDamage, "Damage", c.ValueDamage, n.ValueDamage, false, false}};
       },
       .arrowHeld = [](ArrowCards& arrows) -> bool& { return arrows.fire.held; },
       .writeCurrent = [](Cards& cards) {
         if (ArrowCards* arrows = cards.arrowCards.Get()) {
           // The record's fields are copied, so a later change of the level index reaches the
           // arrows only when this runs again.
           const UpgradeFireArrow& level = Fire::Current(cards);
           arrows->fire.damage = level.ValueDamage;
           arrows->fire.time = level.Time;
         }
       }},
      {.type = CardsType::IceArrows, .levelCount = Ice::Count, .levelIndex = Ice::kIndexField,
       .labels = {&Labels::UpgradeFreezeArrowsTime, &Labels::UpgradeFreezeArrowsValue},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         const UpgradeFreezeArrows& level = Ice::Current(cards);
         Write(labels.UpgradeFreezeArrowsTime, "Time:" + F(level.Time));
         Write(labels.UpgradeFreezeArrowsValue, "Slowdown:" + F(level.Value));
       },
       .offerWritesLevel = false,
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeFreezeArrows &c = Ice::At(cards, i), &n = Ice::At(cards, i + 1);
         return {{&Labels::UpgradeFreezeArrowsTime, "Cooldown", c.Time, n.Time, false, false},
                 {&Labels::UpgradeFreezeArrowsValue, "Slowdown", c.Value, n.Value, false, false}};
       },
       .arrowHeld = [](ArrowCards& arrows) -> bool& { return arrows.ice.held; },
       .writeCurrent = [](Cards& cards) {
         if (ArrowCards* arrows = cards.arrowCards.Get()) {
           const UpgradeFreezeArrows& level = Ice::Current(cards);
           arrows->ice.slow = level.Value;
           arrows->ice.time = level.Time;
         }
       }},
      // No levels: while held, the arrows go through a share of the armour.
      {.type = CardsType::ShieldBraker,
       .arrowHeld = [](ArrowCards& arrows) -> bool& { return arrows.shieldBreaker.held; },
       .writeCurrent = [](Cards& cards) {
         // The share comes from a single field of UpgradesCards, not from a level record. This row
         // has no take and no valueRows either, so CardManager applies no first level for the card
         // and CardsUI::OnDraw stops before it writes a label.
         if (ArrowCards* arrows = cards.arrowCards.Get()) {
           arrows->shieldBreaker.armourBreak = cards.shieldBrakerArmourBreak;
         }
       }},
      {.type = CardsType::ThroughtArrows, .levelCount = Through::Count, .levelIndex = Through::kIndexField,
       .labels = {&Labels::UpgradeThroughArrowsValueDamage, &Labels::UpgradeThroughArrowsChance},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         // Both values are stored in per cent, so a ValueDamage of 50 prints as 50%; only the
         // critical card's damage is scaled by 100.
         const UpgradeThroughArrows& level = Through::Current(cards);
         Write(labels.UpgradeThroughArrowsChance, "Chance:" + F(level.Chance) + "%");
         Write(labels.UpgradeThroughArrowsValueDamage, "Damage:" + F(level.ValueDamage) + "%");
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeThroughArrows &c = Through::At(cards, i), &n = Through::At(cards, i + 1);
         // Labels are addressed by member pointer, so this order need not match the order of the
         // labels field above, and does not.
         return {{&Labels::UpgradeThroughArrowsChance, "Chance", c.Chance, n.Chance, true, false},
                 {&Labels::UpgradeThroughArrowsValueDamage, "Damage", c.ValueDamage, n.ValueDamage, true, false}};
       },
       .arrowHeld = [](ArrowCards& arrows) -> bool& { return arrows.through.held; },
       .writeCurrent = [](Cards& cards) {
         if (ArrowCards* arrows = cards.arrowCards.Get()) {
           const UpgradeThroughArrows& level = Through::Current(cards);
           arrows->through.chance = level.Chance;
           arrows->through.damage = level.ValueDamage;
         }
       }},
      {.type = CardsType::Regeneration, .levelCount = Regeneration::Count, .levelIndex = Regeneration::kIndexField,
       .labels = {&Labels::UpgradeRegenerationValue, &Labels::UpgradeRegenerationTime},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         const UpgradeRegeneration& level = Regeneration::Current(cards);
         Write(labels.UpgradeRegenerationTime, "Time:" + F(level.Time));
         Write(labels.UpgradeRegenerationValue, "HP:" + F(level.Value));
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         // Time may fall as the level rises. The gain is then negative and shows its own minus
         // sign: 5 to 4 reads as 5 with -1 after it.
         const UpgradeRegeneration &c = Regeneration::At(cards, i), &n = Regeneration::At(cards, i + 1);
         return {{&Labels::UpgradeRegenerationTime, "Cooldown", c.Time, n.Time, false, false},
                 {&Labels::UpgradeRegenerationValue, "HP regen", c.Value, n.Value, false, false}};
       },
       .take = [](CardManager& manager, const Cards& cards) { Regenerate(manager._baseManager.Get(), cards); },
       .raise = [](Cards& cards) { Regenerate(cards._baseManager.Get(), cards); }},
      {.type = CardsType::MaxHealth, .levelCount = MaxHealth::Count, .levelIndex = MaxHealth::kIndexField,
       .labels = {&Labels::UpgradeMaxHPValue},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         Write(labels.UpgradeMaxHPValue, "Max HP:" + F(MaxHealth::Current(cards).Value) + " %");
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeMaxHP &c = MaxHealth::At(cards, i), &n = MaxHealth::At(cards, i + 1);
         // This is the one row with maxHP set, which moves the plus before the colon and the
         // percent sign to the end. Going from 10 to 20 reads HP+: 10 +10%, while a card not yet
         // taken, at 10, reads HP: +10%.
         return {{&Labels::UpgradeMaxHPValue, "HP", c.Value, n.Value, false, true}};
       },
       .take = [](CardManager& manager, const Cards& cards) { RaiseMaxHP(manager._baseManager.Get(), cards); },
       .raise = [](Cards& cards) { RaiseMaxHP(cards._baseManager.Get(), cards); }},
      {.type = CardsType::LightingBolt, .levelCount = Lightning::Count, .levelIndex = Lightning::kIndexField,
       .labels = {&Labels::UpgradeLightingsCount, &Labels::UpgradeLightingsDamage, &Labels::UpgradeLightingsTime},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         const UpgradeLighting& level = Lightning::Current(cards);
         Write(labels.UpgradeLightingsCount, "Count:" + I(level.count));
         Write(labels.UpgradeLightingsDamage, "Damage:" + I(level.Damage));
         Write(labels.UpgradeLightingsTime, "Time:" + F(level.Time));
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeLighting &c = Lightning::At(cards, i), &n = Lightning::At(cards, i + 1);
         // A value that the next level leaves alone shows no gain: with 3 strikes at both levels
         // the row reads Strikes: 3.
         return {{&Labels::UpgradeLightingsCount, "Strikes", AsFloat(c.count), AsFloat(n.count), false, false},
                 {&Labels::UpgradeLightingsDamage, "Damage", AsFloat(c.Damage), AsFloat(n.Damage), false, false},
                 {&Labels::UpgradeLightingsTime, "Cooldown", c.Time, n.Time, false, false}};
       },
       .take = [](CardManager& manager, const Cards& cards) {
         // The values go in before StartAttack, so the attack begins with this level and not with
         // what the manager held before.
         if (LightningBoltManager* lightning = manager._lightningBoltManager.Get()) {
           const UpgradeLighting& level = Lightning::Current(cards);
           lightning->count = level.count;
           lightning->time = level.Time;
           lightning->Damage = level.Damage;
           lightning->StartAttack();
         }
       },
       .raise = [](Cards& cards) {
         // A raise writes the same three values but does not call StartAttack, which belongs to
         // the take. It reaches the manager through the reference in UpgradesCards, while the take
         // uses the one in CardManager, so both must be set for the card to be taken and raised.
         if (LightningBoltManager* lightning = cards.lightningBoltManager.Get()) {
           const UpgradeLighting& level = Lightning::Current(cards);
           lightning->count = level.count;
           lightning->time = level.Time;
           lightning->Damage = level.Damage;
         }
       }},
      {.type = CardsType::Brevno, .levelCount = Logs::Count, .levelIndex = Logs::kIndexField,
       .labels = {&Labels::UpgradeBrevnoDamage, &Labels::UpgradeBrevnoTime},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         const UpgradeBrevno& level = Logs::Current(cards);
         Write(labels.UpgradeBrevnoTime, "Time:" + F(level.Time));
         Write(labels.UpgradeBrevnoDamage, "Damage:" + I(level.Damage));
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeBrevno &c = Logs::At(cards, i), &n = Logs::At(cards, i + 1);
         return {{&Labels::UpgradeBrevnoDamage, "Damage", AsFloat(c.Damage), AsFloat(n.Damage), false, false},
                 {&Labels::UpgradeBrevnoTime, "Cooldown", c.Time, n.Time, false, false}};
       },
       .take = [](CardManager& manager, const Cards& cards) {
         // The values first, so the first log of a run carries this run's level.
         if (BrevnoManager* logs = manager.brevnoManager.Get()) {
           const UpgradeBrevno& level = Logs::Current(cards);
           logs->time = level.Time;
           logs->damage = level.Damage;
           logs->ActiveSpawn();
         }
       },
       .raise = [](Cards& cards) {
         if (BrevnoManager* logs = cards.brevnoManager.Get()) {
           const UpgradeBrevno& level = Logs::Current(cards);
           logs->time = level.Time;
           logs->damage = level.Damage;
         }
       },
       // Each log's size follows the level.
       .writeCurrent = [](Cards& cards) {
         // Passes on the index, which is 0 at the first level, and not a field of the level's
         // record. Inserting a level into the table thus shifts the number that later levels hand
         // over.
         if (BrevnoManager* logs = cards.brevnoManager.Get()) logs->level = cards._indexUpgradeBrevno;
       }},
      {.type = CardsType::Mine, .levelCount = Mines::Count, .levelIndex = Mines::kIndexField,
       .labels = {&Labels::UpgradeMineCount, &Labels::UpgradeMineDamage, &Labels::UpgradeMineTime},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         const UpgradeMine& level = Mines::Current(cards);
         Write(labels.UpgradeMineCount, "Count:" + I(level.count));
         Write(labels.UpgradeMineDamage, "Damage:" + I(level.Damage));
         Write(labels.UpgradeMineTime, "Time:" + F(level.Time));
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeMine &c = Mines::At(cards, i), &n = Mines::At(cards, i + 1);
         return {{&Labels::UpgradeMineCount, "Mines", AsFloat(c.count), AsFloat(n.count), false, false},
                 {&Labels::UpgradeMineDamage, "Damage", AsFloat(c.Damage), AsFloat(n.Damage), false, false},
                 {&Labels::UpgradeMineTime, "Cooldown", c.Time, n.Time, false, false}};
       },
       .take = [](CardManager& manager, const Cards& cards) {
         // Damage is assigned to the field here, while the raise calls Damage(). SpawnMine comes
         // last, so that it finds the time, damage and count of this level.
         if (MineManager* mines = manager.mineManager.Get()) {
           const UpgradeMine& level = Mines::Current(cards);
           mines->time = level.Time;
           mines->damage = level.Damage;
           mines->count = level.count;
           mines->SpawnMine();
         }
       },
       .raise = [](Cards& cards) {
         // Count and time are stored before Damage() runs, so the manager already holds the rest
         // of the new level when the laid mines change.
         if (MineManager* mines = cards.mineManager.Get()) {
           const UpgradeMine& level = Mines::Current(cards);
           mines->count = level.count;
           mines->time = level.Time;
           mines->Damage(level.Damage);  // the laid mines take it at once
         }
       }},
      {.type = CardsType::BallLighting, .levelCount = Balls::Count, .levelIndex = Balls::kIndexField,
       .labels = {&Labels::UpgradeBallLightingDamage, &Labels::UpgradeBallLightingCount,
                  &Labels::UpgradeBallLightingTime},
       .writeLevel = [](Labels& labels, const Cards& cards) {
         const UpgradeBallLighting& level = Balls::Current(cards);
         Write(labels.UpgradeBallLightingCount, "Count:" + I(level.count));
         Write(labels.UpgradeBallLightingDamage, "Damage:" + I(level.Damage));
         Write(labels.UpgradeBallLightingTime, "Time:" + F(level.Time));
       },
       .valueRows = [](const Cards& cards, int i) -> Rows {
         const UpgradeBallLighting &c = Balls::At(cards, i), &n = Balls::At(cards, i + 1);
         return {{&Labels::UpgradeBallLightingCount, "Strikes", AsFloat(c.count), AsFloat(n.count), false, false},
                 {&Labels::UpgradeBallLightingDamage, "Damage", AsFloat(c.Damage), AsFloat(n.Damage), false, false},
                 {&Labels::UpgradeBallLightingTime, "Cooldown", c.Time, n.Time, false, false}};
       },
       .take = [](CardManager& manager, const Cards& cards) {
         // As with the other attack kinds, starting comes last: StartSpawn is called once time,
         // damage and count hold this level.
         if (MolniaManager* balls = manager.molniaManager.Get()) {
           const UpgradeBallLighting& level = Balls::Current(cards);
           balls->time = level.Time;
           balls->damage = level.Damage;
           balls->count = level.count;
           balls->StartSpawn();
         }
       },
       .raise = [](Cards& cards) {
         // Only the numbers change; spawning is not started a second time.
         if (MolniaManager* balls = cards.molniaManager.Get()) {
           const UpgradeBallLighting& level = Balls::Current(cards);
           balls->count = level.count;
           balls->time = level.Time;
           balls->damage = level.Damage;
         }
       }},
  });
  // clang-format on
  return kinds;
}

// The rows are moved into _kinds first and the check reads them there, since the move leaves the
// parameter empty. A failed check throws out of the constructor, so no object is made from a table
// with a gap or a doubled kind.
CardKinds::CardKinds(std::vector<CardKind> kinds) : _kinds(std::move(kinds)) {
  std::vector<CardsType> types;
  // Duplicates are kept in this list, which the check needs in order to see a kind given twice.
  for (const CardKind& kind : _kinds) types.push_back(kind.type);
  CheckEachOnce<CardsType>("card kinds", types, AllCardKinds(),
                           [](CardsType type) { return std::string(CardsTypeName(type)); });
}

// Compares types row by row, so it does not depend on the order of the table. The pointer leads
// into _kinds, which no method changes, so it stays good for as long as the table does; for
// Shipped that is until the program ends.
const CardKind* CardKinds::Find(CardsType type) const {
  const auto found = std::find_if(_kinds.begin(), _kinds.end(), [type](const CardKind& k) { return k.type == type; });
  return found == _kinds.end() ? nullptr : &*found;
}

}  // namespace ck
