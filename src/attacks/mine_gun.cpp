/*
 * Counts active time toward the next shot; Shot raises the event, turns the drum and launches a
 * copy of the projectile.
 */
#include "attacks/mine_gun.h"

#include "attacks/bullet_gun.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"

namespace ck {

void MineGun::Update() {
  const auto frame = static_cast<float>(Time().deltaTime.value);
  if (!active || frame <= 0.0f || Speed <= 0.0f) return;
  time += frame;
  // At 120 shots a minute the wait is 0.5 seconds; time beyond it is dropped, so an update fires
  // at most once.
  if (time <= 60.0f / Speed) return;
  time = 0.0f;
  Shot();
}

void MineGun::Shot() {
  shotEvent.Invoke();
  rotate += kDrumStep;
  if (dullo) Tween::Rotate(*dullo, glm::vec3(0, 0, rotate), kDrumSeconds);
  if (!bullet || !pointSpawnBullet) return;
  GameObject& copy =
      scene().Instantiate(bullet->gameObject(), pointSpawnBullet->Position(), pointSpawnBullet->Rotation());
  copy.GetComponent<BulletGun>()->damage = Damage;
}

}  // namespace ck
