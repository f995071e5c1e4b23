#pragma once

#include "platform/core/ref.h"

namespace ck {

class AdBonus;
class CardManager;
class ExperienceManager;
class GameObject;
class RandomCards;
class RewardedCardsMenu;
class SpawnSphereBonus;
class UpgradesCards;

// The level-up cards (the cards assembly's).
// What others wire to, read in their wire phase (AssemblyContext::Of), and what the app
// sees of the built scene (BattleScene).
struct CardsRecord {
  Ref<UpgradesCards> upgradesCards;
  Ref<CardManager> cardManager;
  Ref<RandomCards> randomCards;
  Ref<ExperienceManager> experience;
  Ref<AdBonus> adBonus;
  Ref<RewardedCardsMenu> rewardedCardsMenu;
  Ref<SpawnSphereBonus> spawnSphereBonus;
  Ref<GameObject> levelUpMenu;
};

}  // namespace ck
