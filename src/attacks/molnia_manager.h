#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace ck {

class Molnia;
class WaweSpawner;

// The ball-lightning card's attack: every `time` seconds a ball leaves the manager's
// position and chains `count` strikes of `damage` from enemy to enemy.
class MolniaManager : public Behaviour<MolniaManager> {
 public:
  float time = 0.0f;
  int damage = 0;
  Ref<Molnia> molnia;  // the ball template
  int count = 0;
  Ref<WaweSpawner> spawner;
  bool active = false;

  // The first ball leaves at once.
  void StartSpawn();
  // Balls in flight fly on.
  void StopSpawn();

 private:
  Routine ReleaseRoutine();
  void Release();

  RoutineHandle _routine;
};

}  // namespace ck
