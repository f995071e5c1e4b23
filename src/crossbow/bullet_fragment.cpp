/*
 * Flies a light arrow and resolves its hits in one handler: tally, damage by zone, report to the
 * player, then the draw for passing through. Leaving the trigger of anything but an enemy, or a
 * collision, to removal keeps the damage path for enemies alone.
 */
#include "crossbow/bullet_fragment.h"

#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "crossbow/bullet.h"
#include "crossbow/player_hits.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace ck {

void BulletFragment::Start() {
  if (_rigidbody) _rigidbody->Velocity(transform().Forward() * _speedMove);
  scene().Remove(gameObject(), kLifetime);
}

void BulletFragment::FixedUpdate() {
  if (_rigidbody) _rigidbody->AddForce(glm::vec3(0.0f, _gravity, 0.0f));
}

void BulletFragment::OnCollisionEnter(Collision& /*collision*/) { scene().Remove(gameObject()); }

void BulletFragment::OnTriggerEnter(Collider& other) {
  Sticman* enemy = Sticman::OfContact(other);
  if (!enemy) {
    scene().Remove(gameObject());
    return;
  }
  // With 20 on the main arrow and 25 here, a body hit deals 5 and a head hit 10; without a main
  // arrow the damage is zero.
  const float damage = (bulletMain ? bulletMain->_damage : 0.0f) * (_damage / 100.0f);
  const std::string& tag = other.gameObject().Tag();
  RunTally::Of(scene()).Hit(tag);
  const bool wasDead = enemy->_deadSticmen;
  const bool head = tag == "Head";
  if (tag == "Body") {
    enemy->TakeDamage(damage, RunTally::kFragment);
  } else if (head) {
    enemy->TakeDamageHead(2.0f * damage, RunTally::kFragment);
  }
  if (head || tag == "Body") {
    const PlayerHit hit{*enemy, transform().Position(),         head ? 2.0f * damage : damage, head,
                        false,  !wasDead && enemy->_deadSticmen};
    PlayerHits::Of(scene()).hit.Invoke(hit);
  }
  const int draw = scene().Rng().Range(1, 101);
  // Strict, as in Bullet: 30 passes on draws 1 to 29. Passing leaves the damage share unchanged.
  if (!(СhanceThrough > static_cast<float>(draw))) scene().Remove(gameObject());
}

}  // namespace ck
