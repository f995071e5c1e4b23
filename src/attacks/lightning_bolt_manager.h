#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace ck {

class AudioSource;
class WaweSpawner;

// The lightning card's attack: every `time` seconds a volley of `count` strikes on the
// enemy at the head of the spawner's list, each dealing `Damage`.
class LightningBoltManager : public Behaviour<LightningBoltManager> {
 public:
  // Below this height an enemy is out of reach: the strike is skipped, not passed on.
  static constexpr float kLowestTarget = -0.5f;

  Ref<WaweSpawner> waweSpawner;
  Ref<AudioSource> audioSource;  // the strike sound, on enemies with an electric effect
  int count = 0;                 // strikes per volley
  int Damage = 0;
  float time = 0.0f;  // seconds between volleys
  bool attack = false;

  // The first volley strikes at once.
  void StartAttack();
  void StopAttack();
  void PlayAudioEffect();

 private:
  Routine AttackRoutine();
  void Strike();

  RoutineHandle _routine;
};

}  // namespace ck
