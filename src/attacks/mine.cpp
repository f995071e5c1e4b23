/*
 * Sets the mine off on its first enemy contact: effects start, the touch volume and visible body
 * go, the enemy is hurt, and the object is removed later.
 */
#include "attacks/mine.h"

#include "attacks/mine_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/view/particle_effect.h"

namespace ck {

void Mine::OnTriggerEnter(Collider& other) {
  if (_exploded) return;  // two volumes of one step: the mine goes off once
  Sticman* enemy = Sticman::OfContact(other);
  if (!enemy) return;
  _exploded = true;
  if (audioSource) audioSource->PlayOneShot();
  if (particle) particle->Play();
  if (collider) collider->Enabled(false);
  if (meshRenderer) meshRenderer->SetActive(false);
  if (enemy->mineAnim && enemy->_animator) enemy->_animator->SetTrigger("Boom");
  enemy->TakeAttackDamage(damage, RunTally::kMine);
  // The manager is told now, not when the object goes 3 seconds later.
  if (mineManager) mineManager->ClearMine(*this);
  scene().Remove(gameObject(), kRemainsSeconds);
}

}  // namespace ck
