/*
 * Runs a routine that lays mines on a timer and keeps a list of those lying. SpawnMine starts the
 * routine and StopSpawn ends it; each pass prunes lost references before it compares the list with
 * the limit. A new mine gets a reference back to this manager, through which it leaves the list on
 * exploding, and it listens to the damage event for later changes.
 */
#include "attacks/mine_manager.h"

#include <algorithm>

#include "attacks/mine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void MineManager::Damage(int value) {
  damage = value;
  GetDamage.Invoke(value);
}

void MineManager::SpawnMine() {
  active = true;
  // A start while the old routine still waits must not lay at double rate.
  StopRoutine(_routine);
  _routine = StartRoutine(LayingRoutine());
}

void MineManager::StopSpawn() {
  active = false;
  StopRoutine(_routine);
  _routine = {};
}

void MineManager::ClearMine(Mine& mine) {
  std::erase_if(mines, [&mine](const Ref<Mine>& entry) { return !entry || entry.Get() == &mine; });
}

Routine MineManager::LayingRoutine() {
  while (active) {
    DropAbsentMines();
    // With count 3 a mine is laid while 0 to 3 lie, so 4 can lie at once. The wide type keeps
    // count + 1 from overflowing.
    if (static_cast<long long>(mines.size()) < static_cast<long long>(count) + 1) Lay();
    co_await Wait{Seconds{time}};
  }
}

void MineManager::Lay() {
  if (!mineTemplate || !point1 || !point2) return;
  const glm::vec3 a = point1->Position();
  const glm::vec3 b = point2->Position();
  Random& random = scene().Rng();
  // Sorting each axis lets the two corners stand in any order.
  const float x = random.Range(std::min(a.x, b.x), std::max(a.x, b.x));
  const float z = random.Range(std::min(a.z, b.z), std::max(a.z, b.z));
  const glm::vec3 place(x, transform().Position().y, z);
  GameObject& copy = scene().Instantiate(mineTemplate->gameObject(), place, glm::quat(1, 0, 0, 0));
  Mine& mine = *copy.GetComponent<Mine>();
  mine.mineManager = this;
  // The event reports later changes only, so the current value is handed over here.
  mine.damage = static_cast<float>(damage);
  mines.emplace_back(mine);
  GetDamage.Add(Ref<Mine>(mine), &Mine::SetDamage);
}

void MineManager::DropAbsentMines() {
  std::erase_if(mines, [](const Ref<Mine>& entry) { return !entry; });
}

}  // namespace ck
