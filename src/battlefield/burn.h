#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class ParticleEffect;
class Sticman;

// Makes its enemy burn after a fire-arrow hit: flames play, and every `_frequencyBurn`
// seconds the enemy takes a third of the burn damage, until `_timeBurn` has passed.
class Burn : public Behaviour<Burn> {
 public:
  Ref<ParticleEffect> _particleBurn;
  float _frequencyBurn = 1.0f;  // seconds between damage ticks
  float _damageBurn = 0.0f;     // each tick deals a third of it
  float _timeBurn = 0.0f;
  bool _activeBurn = false;
  float _timeEndBurn = 0.0f;           // burning time elapsed
  float _timeEndFrequencyBurn = 0.0f;  // time since the last tick; carries into the next burn
  Ref<Sticman> _sticman;

  // Starts burning, or during a burn replaces damage and duration; elapsed time goes on.
  void Active(float damage, float timeBurn);

  void Awake() override;
  void Update() override;

 private:
  void EndBurn();
  void Tick();
};

}  // namespace ck
