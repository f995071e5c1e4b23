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
  btRigidBody body;          // kept beside the record: the sync touches both every step
  std::vector<PhysicsColliderRecord*> solids;
  std::vector<PhysicsColliderRecord*> triggers;
  bool inWorld = false;
  bool dirty = true;
  bool direct = false;            // the only solid's shape is the body's shape
  std::uint32_t solidLayers = 0;  // mask of the solids' layers
  float smallestExtent = 0.0f;    // of all its colliders; 0 without any
  PhysicsPose written;            // the object's world pose as last written or read
  btTransform stepStart = btTransform::getIdentity();
  btVector3 velocityBefore{0, 0, 0};
  std::size_t index = 0;
};

}  // namespace ck
