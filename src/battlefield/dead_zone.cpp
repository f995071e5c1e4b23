#include "battlefield/dead_zone.h"

#include "platform/collider.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace ck {

void DeadZone::OnTriggerEnter(Collider& other) { scene().Remove(other.gameObject()); }

}  // namespace ck
