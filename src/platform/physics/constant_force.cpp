/*
 * Adds the stored force and torque in each FixedUpdate, finding the body lazily and keeping it for
 * later steps.
 */
#include "platform/physics/constant_force.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace ck {

void ConstantForce::FixedUpdate() {
  // Looks again if the body is gone or sits on another object.
  if (!body_ || &body_->gameObject() != &gameObject()) body_ = gameObject().GetComponent<Rigidbody>();
  if (!body_) return;
  body_->AddForce(force_);
  body_->AddTorque(torque_);
}

}  // namespace ck
