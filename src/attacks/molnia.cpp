/*
 * Flies a ball from enemy to enemy using its own list. GetTransformBot moves the nearest one from
 * `bots` to `bot`, Update closes in on it, and StrikeTarget spends a strike and picks the next.
 */
#include "attacks/molnia.h"

#include <glm/geometric.hpp>

#include "attacks/moln_effect.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "platform/base/quaternion.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void Molnia::GetTransformBot() {
  const glm::vec3 here = transform().Position();
  auto best = bots.end();
  float bestDistance = 0.0f;
  for (auto it = bots.begin(); it != bots.end(); ++it) {
    if (!*it) continue;
    const float distance = glm::distance(here, (*it)->transform().Position());
    if (best == bots.end() || distance < bestDistance) {
      best = it;
      bestDistance = distance;
    }
  }
  if (best == bots.end()) {
    bot = nullptr;
    return;
  }
  // Copied before the erase, which invalidates `best`.
  bot = *best;
  bots.erase(best);
}

void Molnia::Start() {
  scene().Remove(gameObject(), kLifetime);
  GetTransformBot();
  bots.reserve(kListCapacity);
  if (waweSpawner) bots.assign(waweSpawner->bots.begin(), waweSpawner->bots.end());
}

void Molnia::Update() {
  const auto frame = static_cast<float>(Time().deltaTime.value);
  // Paused: the ball neither moves nor strikes.
  if (frame <= 0.0f) return;
  // Picking takes up the whole update. With nobody left the ball stays where it is until kLifetime
  // removes it.
  if (!bot) {
    GetTransformBot();
    return;
  }
  const glm::vec3 p = bot->transform().Position();
  const glm::vec3 aim(p.x, p.y + kAimHeight, p.z);
  // Ends the ball when its strikes are used up or the target has sunk to -1.5 or lower.
  if (count < 1 || aim.y <= 0.0f) {
    scene().Remove(gameObject());
    return;
  }
  const glm::vec3 here = transform().Position();
  const glm::vec3 toAim = aim - here;
  const float distance = glm::length(toAim);
  if (distance > kStrikeReach) {
    const float step = speed * frame;
    // With 4 units to go and a step of 1 it covers a quarter of the way; a step of 4 or more lands
    // on the aim point instead of passing it.
    const glm::vec3 next = step >= distance ? aim : here + toAim * (step / distance);
    transform().Position(next);
    const glm::vec3 facing = aim - next;
    // On the aim point itself there is no direction left to face, so the rotation stays.
    if (glm::length(facing) > 1e-6f) transform().Rotation(Quaternion::LookRotation(facing));
    return;
  }
  StrikeTarget();
}

// A target that died after the ball started still uses up a strike, without damage.
void Molnia::StrikeTarget() {
  Sticman& target = *bot;
  if (target.molnEffect) target.molnEffect->StartEffect();
  --count;
  target.TakeAttackDamage(static_cast<float>(damage), RunTally::kBallLightning);
  GetTransformBot();
}

}  // namespace ck
