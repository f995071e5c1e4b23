#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"

namespace ck {

class Collider;

// A rolling log: settles to rolling height, then rolls along world x and hurts every
// enemy volume it touches, until it is removed 11 seconds after it began to roll.
class Brevno : public Behaviour<Brevno> {
 public:
  static constexpr float kRollingHeight = 0.5f;
  static constexpr Seconds kSettleSeconds{0.75};
  static constexpr float kRollEndX = -60.0f;
  static constexpr Seconds kRollSeconds{15.0};
  static constexpr Seconds kRollingLifetime{11.0};

  int damage = 0;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Roll();
};

}  // namespace ck
