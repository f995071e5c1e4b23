#pragma once

#include "assembly/battle_scene.h"
#include "cards/cards_ui.h"
#include "cards/random_cards.h"
#include "platform/core/game_object.h"

namespace ck::test {

// Plays the level-up like a player who takes the first card shown: true when it picked.
inline bool PickFirstCard(const BattleScene& battle) {
  if (!battle.randomCards || !battle.levelUpMenu || !battle.levelUpMenu->ActiveInHierarchy()) return false;
  for (const CardsAndType& entry : battle.randomCards->_allCardsAndTypes) {
    if (!entry.cards || !entry.cards->ActiveInHierarchy()) continue;
    entry.cards->GetComponent<CardsUI>()->Click();
    return true;
  }
  return false;
}

}  // namespace ck::test
