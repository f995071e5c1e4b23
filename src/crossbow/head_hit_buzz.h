#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"

namespace ck {

struct PlayerHit;

// A short buzz of the phone on each of the player's head hits, unless the player turned it
// off in Settings.
class HeadHitBuzz : public Behaviour<HeadHitBuzz> {
 public:
  static constexpr Seconds kPulse{0.03};

  bool on = true;

  void Hear(const PlayerHit& hit);
};

}  // namespace ck
