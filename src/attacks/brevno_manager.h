#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace ck {

class Brevno;
class Transform;

// The log card's attack: every `time` seconds a log leaves one of three start points,
// as thick as the card's level makes it, and rolls across the battlefield.
class BrevnoManager : public Behaviour<BrevnoManager> {
 public:
  Ref<Brevno> brevno;  // the log template; its first child is the visible log
  float time = 0.0f;
  Ref<Transform> spawn1;
  Ref<Transform> spawn2;
  Ref<Transform> spawn3;
  int damage = 0;
  bool active = false;
  int level = 0;              // the card's level index, written by the cards: picks the thickness
  std::vector<float> scales;  // log thickness per card level

  // The first log leaves at once with the values held now.
  void ActiveSpawn();
  // Rolling logs roll on.
  void StopSpawn();

  // The thickness of a level; an index past the table takes its last entry, with a log line.
  float ScaleOf(int level) const;

 private:
  Routine SendingRoutine();
  void Send();

  RoutineHandle _routine;
};

}  // namespace ck
