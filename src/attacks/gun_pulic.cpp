/*
 * Steers two nodes toward one target and switches the gun's `active` flag. Each due step aims
 * first and then checks whether to let the target go, so a newly chosen enemy is aimed at from the
 * next step on.
 */
#include "attacks/gun_pulic.h"

#include "attacks/attack_targets.h"
#include "attacks/mine_gun.h"
#include "attacks/turret_step.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "platform/base/quaternion.h"
#include "platform/core/transform.h"

namespace ck {

namespace {
// Turns by at most `maxDegrees`, so the node closes on the direction over several steps.
void TurnToward(Transform& node, glm::vec3 direction, float maxDegrees) {
  node.Rotation(Quaternion::RotateTowards(node.Rotation(), Quaternion::LookRotation(direction), maxDegrees));
}
}  // namespace

void GunPulic::Update() {
  const auto frame = static_cast<float>(Time().deltaTime.value);
  if (TurretStep::Due(time, frame)) Step(frame);
}

// A dead target is aimed at until it is removed or sinks out of reach.
void GunPulic::Step(float frame) {
  if (sticman && AttackTargets::Height(*sticman) > kLowestAim) {
    if (mineGun) mineGun->active = true;
    const glm::vec3 target = sticman->transform().Position();
    if (barrelX) {
      glm::vec3 d = target + glm::vec3(0, kAimHeight, 0) - transform().Position();
      if (revers) d = -d;
      TurnToward(*barrelX, d, speed1 * frame);
    }
    if (barrelY) {
      glm::vec3 e = target - barrelY->Position();
      if (x) e.x = 0.0f;
      if (z) e.z = 0.0f;
      // An offset of (3, -2, 4) becomes (3, -1.75, 4), or (3, 0.25, 4) with `y` set; `x` and `z`
      // zero their own parts.
      e.y = y ? kBarrelLift : e.y + kBarrelLift;
      TurnToward(*barrelY, e, speed2 * frame);
    }
  }
  // Runs after aiming, so a target between the two limits turns the nodes but leaves the gun off.
  if (!sticman || AttackTargets::Height(*sticman) < kLowestTarget) {
    if (mineGun) mineGun->active = false;
    ChooseTarget();
  }
}

// With nobody in reach the previous target stays.
void GunPulic::ChooseTarget() {
  if (!waweSpawner) return;
  if (Sticman* next = AttackTargets::FirstAbove(waweSpawner->bots, kLowestTarget)) sticman = next;
}

}  // namespace ck
