#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "cards/cards_type.h"
#include "cards/upgrade_labels.h"
#include "platform/core/ref.h"

namespace ck {

class ArrowCards;
class CardManager;
class Label;
class UpgradesCards;

// One line of a bonus card view: its label, caption, the current and next level's values,
// and how the number is marked (a per cent sign; the maximum health's "+" and per cent).
struct CardValueRow {
  Ref<Label> UpgradeLabels::*label = nullptr;
  const char* caption = "";
  float current = 0.0f;
  float next = 0.0f;
  bool procent = false;
  bool maxHP = false;
};

// A view's lines, at most three, kept in place: a card menu draws them with no heap.
class CardValueRows {
 public:
  static constexpr std::size_t kMost = 3;
  CardValueRows(std::initializer_list<CardValueRow> rows) {  // NOLINT(google-explicit-constructor): rows as a list
    if (rows.size() > kMost) throw std::logic_error("a card view has at most three lines");
    for (const CardValueRow& row : rows) rows_[count_++] = row;
  }
  const CardValueRow* begin() const { return rows_.data(); }
  const CardValueRow* end() const { return rows_.data() + count_; }

 private:
  std::array<CardValueRow, kMost> rows_{};
  std::size_t count_ = 0;
};

// One card kind and what the card components do with it. A kind without levels (the
// shield breaker) leaves everything but its type empty.
struct CardKind {
  CardsType type = CardsType::None;

  // Its level table in UpgradesCards: the count of levels and the run's index into it.
  std::size_t (*levelCount)(const UpgradesCards&) = nullptr;
  int UpgradesCards::*levelIndex = nullptr;

  // Its level information labels on a card panel, in declaration order.
  std::vector<Ref<Label> UpgradeLabels::*> labels{};
  // Writes the current level on those labels (the level-up menu and the one-card offer).
  void (*writeLevel)(UpgradeLabels&, const UpgradesCards&) = nullptr;
  // Whether the one-card offer writes them too; it leaves the ice arrows' as they are.
  bool offerWritesLevel = true;
  // A bonus view's lines: the level at `index` and the one after it.
  CardValueRows (*valueRows)(const UpgradesCards&, int index) = nullptr;

  // What taking the card applies with its current level, and what each further level applies.
  void (*take)(CardManager&, const UpgradesCards&) = nullptr;
  void (*raise)(UpgradesCards&) = nullptr;
  // For the kinds read as they act (the arrows' card effects at each hit, the log attack at
  // each log): whether it is held and its current level, written wherever they change.
  bool& (*arrowHeld)(ArrowCards&) = nullptr;
  void (*writeCurrent)(UpgradesCards&) = nullptr;
};

}  // namespace ck
