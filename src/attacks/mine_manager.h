#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_event.h"

namespace ck {

class Mine;
class Transform;

// The mine card's attack: lays a mine at a random point between two corners every
// `time` seconds while at most `count` lie, and keeps the laid mines' damage current.
class MineManager : public Behaviour<MineManager> {
 public:
  Ref<Mine> mineTemplate;
  Ref<Transform> point1;  // corners of the laying area
  Ref<Transform> point2;
  float time = 0.0f;
  int count = 0;  // mines are laid while fewer than count + 1 lie
  SceneEventInt GetDamage;
  std::vector<Ref<Mine>> mines;  // the mines lying now, in laying order
  int damage = 0;                // the card writes it without telling the mines
  bool active = false;

  int Damage() const { return damage; }
  // Stores the value and tells every laid mine.
  void Damage(int value);

  // Lays the first mine at once.
  void SpawnMine();
  // Lying mines stay armed.
  void StopSpawn();
  void ClearMine(Mine& mine);

 private:
  Routine LayingRoutine();
  void Lay();
  // Mines removed without exploding (a restart) no longer count toward the limit.
  void DropAbsentMines();

  RoutineHandle _routine;
};

}  // namespace ck
