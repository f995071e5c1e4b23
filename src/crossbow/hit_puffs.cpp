/*
 * Moves the next puff of the pool to each reported hit, coloured by zone, and restarts it.
 */
#include "crossbow/hit_puffs.h"

#include "crossbow/player_hits.h"
#include "platform/core/game_object.h"
#include "platform/view/particle_effect.h"

namespace ck {

void HitPuffs::Show(const PlayerHit& hit) {
  // Also keeps the remainder below from dividing by zero.
  if (puffs.empty()) return;
  ParticleEffect* puff = puffs[_next].Get();
  _next = (_next + 1) % puffs.size();
  if (!puff) return;
  puff->transform().Position(hit.point);
  puff->StartColor(hit.head ? kHead : kBody);
  puff->Stop();
  puff->Play();
}

}  // namespace ck
