/*
 * Raises card kinds through the member pointers and callbacks in their CardKinds records, so no
 * method here switches on the kind. Whatever changes a level index has to call WriteCurrentLevels
 * afterwards, or the values written out lag behind it.
 */
#include "cards/upgrades_cards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "cards/card_kinds.h"
#include "cards/random_cards.h"

namespace ck {

void UpgradesCards::UpgradesCard(CardsType cardsType) {
  int* index = Index(cardsType);
  // Refused raises end here, so CountUpgrade grows only when a level was gained.
  if (!index || LevelsLeft(cardsType) <= 0) return;
  ++*index;
  WriteCurrentLevels();
  ++CountUpgrade;
  ApplyRaisedLevel(cardsType);
  // Asked again after the raise: in a table of 5, going from index 3 to 4 leaves nothing, and the
  // kind drops out of later draws.
  if (LevelsLeft(cardsType) <= 0 && _randomCards) _randomCards->MaxUpgradesCards(cardsType);
}

bool UpgradesCards::GetMaxUpgrade(CardsType cardsType) const { return LevelsLeft(cardsType) > 0; }

// Resets the indices, the count and the written levels; the draw lists belong to RandomCards and
// restart in its StartGame.
void UpgradesCards::ClearUpgrades() {
  CountUpgrade = 0;
  for (CardsType kind : AllCardKinds()) {
    if (int* index = Index(kind)) *index = 0;
  }
  WriteCurrentLevels();
}

void UpgradesCards::DrawIformationUpgrade(CardsType cardsType) {
  const CardKind* kind = CardKinds::Shipped().Find(cardsType);
  if (!kind || !kind->writeLevel) return;
  labels.Show(cardsType, true);
  WriteLevelInformation(labels, *this, cardsType, true);
}

void UpgradesCards::AllCloseUpgradeTextActive() { labels.HideAll(); }

int UpgradesCards::LevelIndex(CardsType cardsType) const {
  const CardKind* kind = CardKinds::Shipped().Find(cardsType);
  return kind && kind->levelIndex ? this->*kind->levelIndex : -1;
}

std::size_t UpgradesCards::LevelCount(CardsType cardsType) const {
  const CardKind* kind = CardKinds::Shipped().Find(cardsType);
  return kind && kind->levelCount ? kind->levelCount(*this) : 0;
}

int UpgradesCards::LevelsLeft(CardsType cardsType) const {
  const int index = LevelIndex(cardsType);
  if (index < 0) return 0;
  // A table of 5 at index 1 leaves 3; an empty table would give -1 and is held at 0.
  return std::max(static_cast<int>(LevelCount(cardsType)) - 1 - index, 0);
}

int UpgradesCards::RaisedMaxHP(int maxHP, float percent) {
  // 15 per cent of 250 is 37.5, cut to 37, so the result is 287.
  const double gain = std::trunc(static_cast<double>(percent) * static_cast<double>(maxHP) / 100.0);
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  if (std::isnan(gain)) return maxHP;
  // The first clamp makes an infinite gain finite, the second brings the sum into int range, since
  // converting a double outside it is undefined.
  const double raised = static_cast<double>(maxHP) + std::clamp(gain, 2.0 * kLow, 2.0 * kHigh);
  return static_cast<int>(static_cast<std::int64_t>(std::clamp(raised, kLow, kHigh)));
}

void UpgradesCards::Awake() { WriteCurrentLevels(); }

void UpgradesCards::WriteCurrentLevels() {
  for (const CardKind& kind : CardKinds::Shipped().All()) {
    if (kind.writeCurrent) kind.writeCurrent(*this);
  }
}

// Points at the index member itself so callers can change it; null for a kind without levels.
int* UpgradesCards::Index(CardsType cardsType) {
  const CardKind* kind = CardKinds::Shipped().Find(cardsType);
  return kind && kind->levelIndex ? &(this->*kind->levelIndex) : nullptr;
}

// What reads a kind as it acts has its level from WriteCurrentLevels; the rest is pushed here.
void UpgradesCards::ApplyRaisedLevel(CardsType cardsType) {
  const CardKind* kind = CardKinds::Shipped().Find(cardsType);
  if (kind && kind->raise) kind->raise(*this);
}

void WriteLevelInformation(UpgradeLabels& labels, const UpgradesCards& levels, CardsType cardsType, bool levelUpMenu) {
  const CardKind* kind = CardKinds::Shipped().Find(cardsType);
  if (!kind || !kind->writeLevel || !(levelUpMenu || kind->offerWritesLevel)) return;
  kind->writeLevel(labels, levels);
}

}  // namespace ck
