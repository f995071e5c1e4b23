/*
 * Keeps one target, turns `Fendrak` toward it and switches the crossbow controller's ShotBool.
 * TurretStep decides from `time` and the frame which updates run a step.
 */
#include "attacks/gun_fendrak.h"

#include "attacks/attack_targets.h"
#include "attacks/turret_step.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "crossbow/scrope.h"
#include "platform/base/quaternion.h"
#include "platform/core/transform.h"

namespace ck {

void GunFendrak::Update() {
  const auto frame = static_cast<float>(Time().deltaTime.value);
  if (TurretStep::Due(time, frame)) Step(frame);
}

void GunFendrak::Step(float frame) {
  // A dead target is replaced before aiming, so this step already turns toward the next one.
  if (sticman && sticman->_deadSticmen) ChooseTarget();
  if (sticman && AttackTargets::Height(*sticman) > kLowestAim) {
    if (mineGun) mineGun->ShotBool = true;
    if (Fendrak) {
      const glm::vec3 direction = sticman->transform().Position() + glm::vec3(0, kAimHeight, 0) - Fendrak->Position();
      Fendrak->Rotation(
          Quaternion::RotateTowards(Fendrak->Rotation(), Quaternion::LookRotation(direction), speed2 * frame));
    }
  }
  // The two limits overlap: a target at -0.7 is still aimed at, but the step ends with ShotBool
  // off and a new choice.
  if (!sticman || AttackTargets::Height(*sticman) < kLowestTarget) {
    if (mineGun) mineGun->ShotBool = false;
    ChooseTarget();
  }
}

void GunFendrak::ChooseTarget() {
  sticman = waweSpawner ? AttackTargets::FirstAbove(waweSpawner->bots, kLowestTarget) : nullptr;
}

}  // namespace ck
