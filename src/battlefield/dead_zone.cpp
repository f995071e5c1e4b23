/*
 * Passes the object of an entering collider to the scene for removal.
 */
#include "battlefield/dead_zone.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace ck {

void DeadZone::OnTriggerEnter(Collider& other) { scene().Remove(other.gameObject()); }

}  // namespace ck
