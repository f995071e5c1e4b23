#pragma once

// Engine-internal (pulls in Bullet): the physics world's side of a Rigidbody. Only the
// physics sources of src/platform include it.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "physics_pose.h"

namespace ck {

class Rigidbody;
class Transform;
struct PhysicsColliderRecord;

struct PhysicsBodyRecord {
  PhysicsBodyRecord(Rigidbody& owner, const Transform& transform, btScalar mass)
      : rigidbody(&owner), node(&transform), body(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &compound)) {}

  Rigidbody* rigidbody = nullptr;
  const Transform* node = nullptr;  // the body's object's transform
  int id = 0;
  btCompoundShape compound;  // children are the solids' shapes
  // Nothing below the body's object changed since the last step (ChangesBelow, and its
  // world scale): its colliders need no look, only to follow it. Kept next to the body,
  // which the colliders' sync reads too.
  bool collidersSettled = false;
  std::uint32_t changesSeen = 0;
  glm::vec3 scaleSeen{0.0f};
  btRigidBody body;  // kept beside the record: the sync touches both every step
  std::vector<PhysicsColliderRecord*> solids;
  std::vector<PhysicsColliderRecord*> triggers;
  bool inWorld = false;
  bool dirty = true;
  bool kinematic = false;  // as last applied; read every step, so kept here
  // Kinematic and unable to meet anything: Bullet leaves it out of its per-step passes and
  // the simulation stands in for them (PhysicsSimulation::Rest).
  bool resting = false;
  std::uint32_t restStep = 0;     // the simulation's step count when it came to rest
  std::uint32_t movedStep = 0;    // the step whose sync last moved it
  bool direct = false;            // the only solid's shape is the body's shape
  std::uint32_t solidLayers = 0;  // mask of the solids' layers
  float smallestExtent = 0.0f;    // of all its colliders; 0 without any
  PhysicsPose written;            // the object's world pose as last written or read
  btTransform stepStart = btTransform::getIdentity();
  btVector3 velocityBefore{0, 0, 0};
  std::size_t index = 0;
};

}  // namespace ck
