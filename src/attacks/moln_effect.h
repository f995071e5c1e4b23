#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class AudioSource;
class GameObject;

// The electric effect on an enemy: shown for `time` seconds after a lightning strike.
class MolnEffect : public Behaviour<MolnEffect> {
 public:
  Ref<GameObject> molnia;  // the effect's visual
  Ref<AudioSource> audioSource;
  bool active = false;
  float time = 2.0f;
  float timeTemp = 0.0f;  // seconds into the current showing

  // A start while it shows does not lengthen it: timeTemp runs on.
  void StartEffect();
  void PlayAudioEffect();

  void Update() override;
};

}  // namespace ck
