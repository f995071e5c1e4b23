/*
 * Reaches the scene object of a collision through its other collider.
 */
#include "platform/collision.h"

#include "platform/collider.h"
#include "platform/game_object.h"

namespace ck {

GameObject& Collision::gameObject() const { return other_->gameObject(); }

}  // namespace ck
