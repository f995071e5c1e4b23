/*
 * Turns a reported head hit into one vibration pulse while the switch is on.
 */
#include "crossbow/head_hit_buzz.h"

#include "crossbow/player_hits.h"
#include "platform/core/scene.h"
#include "platform/services/vibration.h"

namespace ck {

void HeadHitBuzz::Hear(const PlayerHit& hit) {
  if (on && hit.head) scene().Service<Vibration>().Pulse(kPulse);
}

}  // namespace ck
