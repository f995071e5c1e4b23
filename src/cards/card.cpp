#include "cards/card.h"

#include "cards/rewarded_cards_menu.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/view/particle_effect.h"

namespace ck {

void Card::Open() {
  if (rewardedCardsMenu) rewardedCardsMenu->gameObject().SetActive(true);
  if (_renderer) _renderer->SetActive(false);
  if (_image) _image->SetActive(false);
  if (_effect) _effect->Play();
  if (_sphereCollider) _sphereCollider->Enabled(false);
  scene().Remove(gameObject(), kRemoveAfterHit);
}

void Card::OnTriggerEnter(Collider& other) {
  (void)other;
  // arrow: Open() when the entering collider's object carries a Bullet (fragments and
  // through copies included), once the arrow exists
}

}  // namespace ck
