#include "attacks/molnia_manager.h"

#include "attacks/molnia.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void MolniaManager::StartSpawn() {
  active = true;
  // A start while the old routine still waits must not release at double rate.
  StopRoutine(_routine);
  _routine = StartRoutine(ReleaseRoutine());
}

void MolniaManager::StopSpawn() {
  active = false;
  StopRoutine(_routine);
  _routine = {};
}

Routine MolniaManager::ReleaseRoutine() {
  while (active) {
    Release();
    co_await Wait{Seconds{time}};
  }
}

void MolniaManager::Release() {
  if (!molnia) return;
  GameObject& copy = scene().Instantiate(molnia->gameObject(), transform().Position(), glm::quat(1, 0, 0, 0));
  Molnia& ball = *copy.GetComponent<Molnia>();
  ball.waweSpawner = spawner;
  ball.damage = damage;
  ball.count = count;
}

}  // namespace ck
