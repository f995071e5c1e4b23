/*
 * Reaches the PlayerHits that the given scene holds as a system.
 */
#include "crossbow/player_hits.h"

#include "platform/core/scene.h"

namespace ck {

PlayerHits& PlayerHits::Of(Scene& scene) { return scene.System<PlayerHits>(); }

}  // namespace ck
