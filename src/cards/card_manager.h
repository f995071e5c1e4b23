#pragma once

#include <vector>

#include "cards/cards_type.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class ArrowCards;
class BaseManager;
class BrevnoManager;
class LightningBoltManager;
class MineManager;
class MolniaManager;
class RandomCards;
class UpgradesCards;

// The slots of the kinds the player holds in this run. Taking a kind fills the first free
// slot and applies the kind's first level; which arrow kinds are held is written to the
// arrows' card effects.
class CardManager : public Behaviour<CardManager> {
 public:
  std::vector<CardsType> _mainMaps = std::vector<CardsType>(4, CardsType::None);  // the scene sets at least ten
  std::vector<CardsType> _auxiliaryСards = std::vector<CardsType>(4, CardsType::None);
  Ref<RandomCards> _randomCards;
  Ref<BaseManager> _baseManager;
  Ref<UpgradesCards> _upgradesCards;
  Ref<LightningBoltManager> _lightningBoltManager;
  Ref<MineManager> mineManager;
  Ref<MolniaManager> molniaManager;
  Ref<BrevnoManager> brevnoManager;
  Ref<ArrowCards> arrowCards;  // the player's arrows read it at each hit

  // Takes a kind that is not held yet; a held kind, None, or full slots change nothing.
  void SetCard(CardsType cardsType);
  bool CheckingAvailability(CardsType cardsType) const;
  void ResetCards();
  // Takes the log card.
  void aaa();

 private:
  void ApplyFirstLevel(CardsType cardsType);
  void WriteHeldArrowCards();
};

}  // namespace ck
