/*
 * Launches the projectile once in Start and removes it at its first trigger contact or collision,
 * or after kLifetime if it meets nothing.
 */
#include "attacks/bullet_gun.h"

#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"

namespace ck {

void BulletGun::Start() {
  if (body) body->Velocity(transform().Forward() * speed);
  scene().Remove(gameObject(), kLifetime);
}

void BulletGun::OnTriggerEnter(Collider& other) {
  if (gameObject().Removed()) return;  // spent by an earlier contact of the same step
  if (Sticman* enemy = Sticman::OfContact(other)) {
    enemy->TakeDamage(damage, RunTally::kTurret);
  }
  // Any trigger contact ends the flight, whether or not it was an enemy.
  scene().Remove(gameObject());
}

void BulletGun::OnCollisionEnter(Collision& /*collision*/) { scene().Remove(gameObject()); }

}  // namespace ck
