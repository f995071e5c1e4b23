#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class AudioSource;
struct PlayerHit;

// A sound of its own when one of the player's hits kills, apart from the hit's thwock.
class KillSound : public Behaviour<KillSound> {
 public:
  Ref<AudioSource> audio;  // plays its own clip

  void Hear(const PlayerHit& hit);
};

}  // namespace ck
