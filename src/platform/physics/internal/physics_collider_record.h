#pragma once

// Engine-internal (pulls in Bullet): the physics world's side of a Collider. Only the
// physics sources of src/platform include it.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "physics_pose.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"

namespace ck {

class PhysicsSimulation;
struct PhysicsBodyRecord;

// What the pair rules need to know of one side, kept on the record and stamped on the
// Bullet object (its user indices), so the broadphase filter reads no other memory.
struct PhysicsSide {
  // kOurs marks objects of this world (Bullet's default user index is -1).
  enum Flag : int { kOurs = 1 << 8, kBody = 1, kTrigger = 2, kDynamic = 4 };
  int body = 0;  // id of the body it belongs to (its own, for a body); 0 for none
  std::uint32_t layers = 0;
  int flags = 0;
};

// A Bullet shape's kind and dimensions (half extents; radius; radius and cylinder).
struct PhysicsShapeKey {
  enum Kind : int { kBox, kSphere, kCapsuleX, kCapsuleY, kCapsuleZ };
  int kind = kBox;
  float a = 0.0f, b = 0.0f, c = 0.0f;
  bool operator==(const PhysicsShapeKey&) const = default;
};

struct PhysicsColliderRecord {
  Collider* collider = nullptr;
  const Transform* node = nullptr;  // the collider's transform
  const PhysicsSimulation* simulation = nullptr;
  std::uint32_t serial = 0;           // new each time the collider joins the world
  PhysicsBodyRecord* body = nullptr;  // the body that carries it, if any
  bool trigger = false;
  PhysicsSide side;
  int layer = 0;        // 0..31
  int objectLayer = 0;  // the object's layer as last read, to notice changes
  Collider::Shape shape;
  glm::vec3 builtScale{1.0f};  // world scale the Bullet shape was built for
  float smallestExtent = 0.0f;
  btConvexShape* btShape = nullptr;  // its own, or one shared by triggers of its size
  std::unique_ptr<btConvexShape> ownShape;
  PhysicsShapeKey ownShapeKey;  // what ownShape was made for
  int childIndex = -1;          // in the body's shape
  // Pose of the object relative to the body's object (or the world, without a body),
  // as last read; `offset` is the shape's pose in the body's frame (or the world).
  PhysicsPose pose;
  std::size_t chain = 0;
  std::size_t index = 0;
  // What every step reads, together: a settled body's trigger only follows it.
  bool dirty = true;  // attachment, kind, layer or shape to be rebuilt
  bool objectInWorld = false;
  btTransform offset = btTransform::getIdentity();
  // Its own Bullet object, made when first needed: triggers and colliders without a body
  // have one; the solid colliders of a body are children of the body's shape instead.
  std::unique_ptr<btCollisionObject> object;
};

}  // namespace ck
