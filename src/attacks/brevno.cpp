/*
 * Takes one log from its start to its removal: Start lowers or lifts it to rolling height, the end
 * of that tween calls Roll, and trigger contacts deal `damage` in either phase.
 */
#include "attacks/brevno.h"

#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace ck {

void Brevno::Start() {
  // The callback may run after the log is gone, so it holds a Ref it can test.
  const Ref<Brevno> self(this);
  Tween::MoveY(transform(), kRollingHeight, kSettleSeconds).OnComplete([self] {
    if (self) self->Roll();
  });
}

void Brevno::Roll() {
  Tween::MoveX(transform(), kRollEndX, kRollSeconds);
  // Removal after 11 seconds cuts off the 15-second tween.
  scene().Remove(gameObject(), kRollingLifetime);
}

// Only enemy volumes on child nodes count; each one touching is a hit of its own.
void Brevno::OnTriggerEnter(Collider& other) {
  const Transform* parent = other.gameObject().transform().Parent();
  if (!parent) return;
  Sticman* enemy = parent->gameObject().GetComponent<Sticman>();
  if (!enemy) return;
  if (enemy->_animator) enemy->_animator->SetTrigger("Jump");
  enemy->TakeAttackDamage(static_cast<float>(damage), RunTally::kLog);
}

}  // namespace ck
