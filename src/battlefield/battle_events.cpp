/*
 * Reaches the battle's events through the scene they belong to.
 */
#include "battlefield/battle_events.h"

#include "platform/core/scene.h"

namespace ck {

BattleEvents& BattleEvents::Of(Scene& scene) { return scene.System<BattleEvents>(); }

}  // namespace ck
