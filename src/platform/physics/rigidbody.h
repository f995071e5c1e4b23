#pragma once

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"

namespace ck {

class PhysicsWorld;
struct PhysicsBodyRecord;

enum class ForceMode {
  Force,           // continuous, mass-dependent: spread over the physics step
  Impulse,         // at once, mass-dependent
  VelocityChange,  // at once, whatever the mass
  Acceleration,    // continuous, whatever the mass
};

// Moves its object (and the colliders on it and its children) by physics. Its
// properties can be read and set from FixedUpdate, contact handlers and frame updates;
// a continuous force applies in the next physics step. A kinematic body is not moved by
// forces, gravity or its velocity: it follows its transform and pushes dynamic bodies.
// Its centre of mass is its object's origin.
class Rigidbody : public Behaviour<Rigidbody> {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  // As the copy constructor, for a recopy (Component::Recopy) outside the world.
  Rigidbody& operator=(const Rigidbody& other);
  ~Rigidbody() override;

  glm::vec3 Velocity() const;
  void Velocity(glm::vec3 velocity);
  // Radians per second, world space.
  glm::vec3 AngularVelocity() const;
  void AngularVelocity(glm::vec3 velocity);
  float Mass() const { return mass_; }
  void Mass(float mass);
  bool UseGravity() const { return useGravity_; }
  void UseGravity(bool use);
  bool IsKinematic() const { return isKinematic_; }
  void IsKinematic(bool kinematic);
  // Keeps the body from turning under contacts and torques (an upright walker).
  bool FreezeRotation() const { return freezeRotation_; }
  void FreezeRotation(bool freeze);

  // World space. Continuous modes add up until the next physics step.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class PhysicsSimulation;

  void Changed();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  glm::vec3 velocity_{0.0f};         // kept here while out of the world
  glm::vec3 angularVelocity_{0.0f};  // likewise
  PhysicsWorld* world_ = nullptr;
  PhysicsBodyRecord* record_ = nullptr;
};

}  // namespace ck
