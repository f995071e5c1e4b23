/*
 * Plays its sound once for each reported hit that killed.
 */
#include "crossbow/kill_sound.h"

#include "crossbow/player_hits.h"
#include "platform/audio/audio_source.h"

namespace ck {

void KillSound::Hear(const PlayerHit& hit) {
  if (hit.killed && audio) audio->PlayOneShot();
}

}  // namespace ck
