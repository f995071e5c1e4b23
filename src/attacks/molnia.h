#pragma once

#include <vector>

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Sticman;
class WaweSpawner;

// A ball of lightning: flies to the nearest enemy of those alive at its start, strikes
// it, then flies on to the nearest remaining one, until its strikes or its time run out.
class Molnia : public Behaviour<Molnia> {
 public:
  static constexpr Seconds kLifetime{5.0};
  static constexpr float kAimHeight = 1.5f;  // strikes the chest, not the feet
  static constexpr float kStrikeReach = 1.0f;
  static constexpr std::size_t kListCapacity = 100;

  Ref<WaweSpawner> waweSpawner;
  int count = 0;  // strikes left
  int damage = 0;
  Ref<Sticman> bot;  // current target
  float speed = 0.0f;
  std::vector<Ref<Sticman>> bots;  // its own copy of the enemies alive at its start

  // Takes the nearest still-existing enemy out of `bots`; the first of equals wins.
  void GetTransformBot();

  void Start() override;
  void Update() override;

 private:
  void StrikeTarget();
};

}  // namespace ck
