/*
 * Applies two torques per physics step, both scaled by speed: one turns the nose toward the
 * velocity, the other opposes spin across the arrow's axis.
 */
#include "crossbow/arrow_torque.h"

#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

namespace ck {

void ArrowTorque::FixedUpdate() {
  if (!_rigidbody) return;
  const glm::vec3 velocity = _rigidbody->Velocity();
  const float speed = glm::length(velocity);
  if (speed <= 0.0f) return;  // no direction of flight, no torque
  const glm::vec3 direction = velocity / speed;
  const glm::vec3 forward = transform().Forward();
  // The cross product shrinks to zero as the nose lines up with the flight.
  _rigidbody->AddTorque(glm::cross(forward, direction) * speed * VelocityMult);

  const glm::vec3 spin = _rigidbody->AngularVelocity();
  const glm::vec3 spinAboutAxis = glm::dot(spin, forward) * forward;
  _rigidbody->AddTorque((spinAboutAxis - spin) * speed * AngularVelocityMult);
}

}  // namespace ck
