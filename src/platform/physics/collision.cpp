/*
 * Finds the other side's object through its collider on each call.
 */
#include "platform/physics/collision.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace ck {

GameObject& Collision::gameObject() const { return other_->gameObject(); }

}  // namespace ck
