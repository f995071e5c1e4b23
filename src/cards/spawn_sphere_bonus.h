#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Card;
class CardManager;
class RewardedCardsMenu;
class Transform;
class UpgradesCards;

// Places bonus spheres between two points on the battlefield.
class SpawnSphereBonus : public Behaviour<SpawnSphereBonus> {
 public:
  Ref<Card> Sphere;  // the template
  Ref<RewardedCardsMenu> rewardedCardsMenu;
  Ref<Transform> point1;
  Ref<Transform> point2;
  Ref<UpgradesCards> _upgradesCards;
  Ref<CardManager> cardManager;

  // One sphere at x of point1, y of point2 and a z between theirs; none once 40 levels
  // were applied in the run.
  void Spawn();
  // A wave's group that may bring a sphere begins (a battle event): one comes once three
  // main cards are held (the slots fill in order).
  void SphereGroup();
};

}  // namespace ck
