/*
 * An arrow's collider entering the sphere brings up the card menu, and the spent sphere stays two
 * seconds more for its effect.
 */
#include "cards/card.h"

#include "cards/rewarded_cards_menu.h"
#include "crossbow/bullet.h"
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
  // With the collider off, a second arrow cannot trigger the menu again during the two-second
  // wait.
  if (_sphereCollider) _sphereCollider->Enabled(false);
  scene().Remove(gameObject(), kRemoveAfterHit);
}

void Card::OnTriggerEnter(Collider& other) {
  // Any arrow opens it, fragments and through copies as well.
  if (other.gameObject().GetComponentInParent<Bullet>()) Open();
}

}  // namespace ck
