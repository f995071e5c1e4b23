#include "attacks/lightning_bolt_manager.h"

#include "attacks/attack_targets.h"
#include "attacks/lightning_bolt_element.h"
#include "attacks/moln_effect.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace ck {

void LightningBoltManager::StartAttack() {
  attack = true;
  // A start while the old routine still waits must not leave two volleys per interval.
  StopRoutine(_routine);
  _routine = StartRoutine(AttackRoutine());
}

void LightningBoltManager::StopAttack() {
  attack = false;
  StopAllRoutines();
  _routine = {};
}

void LightningBoltManager::PlayAudioEffect() {
  if (audioSource) audioSource->PlayOneShot();
}

Routine LightningBoltManager::AttackRoutine() {
  while (attack) {
    for (int strike = 0; strike < count; ++strike) Strike();
    co_await Wait{Seconds{time}};
  }
}

// A killing strike takes the enemy off the list at once, so the next strike of the
// volley goes to the new head.
void LightningBoltManager::Strike() {
  if (!waweSpawner) return;
  Sticman* target = AttackTargets::FirstExisting(waweSpawner->bots);
  if (!target || AttackTargets::Height(*target) < kLowestTarget) return;
  if (target->lightningBoltElement) target->lightningBoltElement->Attack(static_cast<float>(Damage));
  if (target->molnEffect) {
    PlayAudioEffect();
    target->molnEffect->StartEffect();
  }
  if (target->lightningBoltAnim && target->_animator) target->_animator->SetTrigger("Ducking");
}

}  // namespace ck
