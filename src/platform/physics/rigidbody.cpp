/*
 * Keeps a body's settings and routes its motion to whichever place holds it at the time. While the
 * body is joined to the scene's PhysicsWorld it has a record, and velocities, forces and torques
 * go to the Bullet body there; otherwise velocity_ and angularVelocity_ stand in. Setters of mass
 * and flags store the value first and then call Changed, which passes the news on only while a
 * world is joined.
 */
#include "platform/physics/rigidbody.h"

#include <string>

#include "physics_bullet_math.h"
#include "physics_simulation.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"

namespace ck {

using physics_math::ToBt;
using physics_math::ToGlm;

namespace {
constexpr float kMinMass = 1e-6f;
}

// Reads the other body through Velocity() and AngularVelocity(), so a copy of a simulated body
// takes its current motion, not the stored fields. world_ and record_ stay null: the copy joins
// through its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour<Rigidbody>(other),
      mass_(other.mass_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      freezeRotation_(other.freezeRotation_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()) {}

// Leaves world_ and record_ alone and does not call Changed, so a simulation is not told of the
// new values.
Rigidbody& Rigidbody::operator=(const Rigidbody& other) {
  if (this == &other) return *this;
  Behaviour<Rigidbody>::operator=(other);
  mass_ = other.mass_;
  useGravity_ = other.useGravity_;
  isKinematic_ = other.isKinematic_;
  freezeRotation_ = other.freezeRotation_;
  velocity_ = other.Velocity();
  angularVelocity_ = other.AngularVelocity();
  return *this;
}

Rigidbody::~Rigidbody() {
  if (world_) world_->Leave(*this);
}

void Rigidbody::OnEnable() { scene().System<PhysicsWorld>().Join(*this); }

void Rigidbody::OnDisable() {
  if (world_) world_->Leave(*this);
}

glm::vec3 Rigidbody::Velocity() const {
  return record_ ? ToGlm(world_->simulation_->LinearVelocity(*record_)) : velocity_;
}

void Rigidbody::Velocity(glm::vec3 velocity) {
  if (isKinematic_) return;  // a kinematic body moves only with its transform
  if (!record_) {
    velocity_ = velocity;
    return;
  }
  record_->body.setLinearVelocity(ToBt(velocity));
}

glm::vec3 Rigidbody::AngularVelocity() const {
  return record_ ? ToGlm(world_->simulation_->AngularVelocity(*record_)) : angularVelocity_;
}

void Rigidbody::AngularVelocity(glm::vec3 velocity) {
  if (isKinematic_ || freezeRotation_) return;
  if (!record_) {
    angularVelocity_ = velocity;
    return;
  }
  record_->body.setAngularVelocity(ToBt(velocity));
}

void Rigidbody::Mass(float mass) {
  // Written as a negation so that NaN, which fails every ordered comparison, is replaced too. The
  // floor keeps AddForce from dividing by zero.
  if (!(mass >= kMinMass)) {
    Log::Warning("rigidbody mass " + std::to_string(mass) + " is not positive; using " + std::to_string(kMinMass));
    mass = kMinMass;
  }
  mass_ = mass;
  Changed();
}

void Rigidbody::UseGravity(bool use) {
  useGravity_ = use;
  Changed();
}

void Rigidbody::IsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // Clears the stored motion so that a body made dynamic again outside the world does not resume
  // an old speed.
  if (kinematic) {
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
  }
  Changed();
}

void Rigidbody::FreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (freeze) angularVelocity_ = glm::vec3(0.0f);
  Changed();
}

void Rigidbody::Changed() {
  if (world_) world_->Changed(*this);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (isKinematic_) return;
  if (!record_) {
    // Out of the world no step follows; only the immediate modes mean something.
    if (mode == ForceMode::Impulse) velocity_ += force / mass_;
    // Added undivided, where an impulse is divided by the mass: 10 on a mass of 2 adds 10 here but
    // 5 there.
    if (mode == ForceMode::VelocityChange) velocity_ += force;
    return;
  }
  btRigidBody& body = record_->body;
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so multiplying first cancels that: 3 on a mass of 4
      // applies 12 and still accelerates by 3.
      body.applyCentralForce(ToBt(force * mass_));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      body.setLinearVelocity(body.getLinearVelocity() + ToBt(force));
      break;
  }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  if (isKinematic_ || freezeRotation_ || !record_) return;
  btRigidBody& body = record_->body;
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(ToBt(torque));
      break;
    case ForceMode::Acceleration: {
      // Torque is inertia times angular acceleration, but Bullet keeps the inverse world tensor,
      // so it is inverted back. With a moment of 2 about the axis, an acceleration of 3 needs a
      // torque of 6.
      const btMatrix3x3 inverse = body.getInvInertiaTensorWorld();
      body.applyTorque(inverse.inverse() * ToBt(torque));
      break;
    }
    case ForceMode::Impulse:
      body.applyTorqueImpulse(ToBt(torque));
      break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque));
      break;
  }
}

}  // namespace ck
