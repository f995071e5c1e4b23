#pragma once

#include "cards/cards_type.h"
#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class CardManager;
class GameObject;
class ParticleEffect;
class RewardedCardsMenu;
class SphereCollider;

// The bonus sphere on the battlefield: an arrow that enters it opens the three-card menu.
class Card : public Behaviour<Card> {
 public:
  static constexpr Seconds kRemoveAfterHit{2.0};

  CardsType _cardsType = CardsType::None;
  Ref<CardManager> cardManager;
  Ref<GameObject> _renderer;  // the sphere's visible body
  Ref<ParticleEffect> _effect;
  Ref<GameObject> _image;
  Ref<SphereCollider> _sphereCollider;
  Ref<RewardedCardsMenu> rewardedCardsMenu;

  // Opens the menu and leaves the sphere inert, to be removed shortly.
  void Open();

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ck
