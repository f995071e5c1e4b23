#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace ck {

class GameObject;
class Sticman;

// One enemy's lightning strike: flashes the bolt and deals the strike's damage.
class LightningBoltElement : public Behaviour<LightningBoltElement> {
 public:
  static constexpr Seconds kFlashSeconds{0.2};

  Ref<GameObject> lightningBolt;  // the bolt visual, hidden between strikes
  Ref<Sticman> sticman;

  void Attack(float damage);

 private:
  Routine StrikeRoutine(float damage);
};

}  // namespace ck
