/*
 * Launches the body along its forward axis, applies the vertical force each physics step, and on
 * entering an enemy records the hit and deals damage by zone. Contact with anything else removes
 * it, as does the end of its lifetime.
 */
#include "crossbow/bullet_fragment.h"

#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "crossbow/bullet.h"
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
  // A main damage of 40 at _damage 25 gives 10 on the body and 20 on the head; without bulletMain
  // it gives 0.
  const float damage = (bulletMain ? bulletMain->_damage : 0.0f) * (_damage / 100.0f);
  const std::string& tag = other.gameObject().Tag();
  RunTally& tally = RunTally::Of(scene());
  tally.Hit(tag);
  if (tag == "Body") {
    tally.Damage(*enemy, RunTally::kFragment, [&](Sticman& target) { target.TakeDamage(damage); });
  } else if (tag == "Head") {
    tally.Damage(*enemy, RunTally::kFragment, [&](Sticman& target) { target.TakeDamageHead(2.0f * damage); });
  }
  const int draw = scene().Rng().Range(1, 101);
  // Passing through leaves the damage share unchanged for the next enemy.
  if (!(СhanceThrough > static_cast<float>(draw))) scene().Remove(gameObject());
}

}  // namespace ck
