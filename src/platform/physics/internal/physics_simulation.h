#pragma once

// Engine-internal (pulls in Bullet): the Bullet world behind PhysicsWorld. Only the
// physics sources of src/platform include it.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "physics_body_record.h"
#include "physics_collider_record.h"
#include "physics_layer_broadphase.h"
#include "physics_pair_set.h"
#include "platform/physics/physics_contact.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/raycast_hit.h"

namespace ck {

class Collider;
class Rigidbody;
class Transform;

// Keeps a Bullet world in step with the scene's bodies and colliders: joins and leaves,
// reads transforms before each step and writes the bodies' poses back after it, sweeps
// fast bodies, and gathers the contacts that began.
class PhysicsSimulation {
 public:
  enum class PairKind { None, Trigger, Solid };

  explicit PhysicsSimulation(const PhysicsLayers& layers);
  ~PhysicsSimulation();
  PhysicsSimulation(const PhysicsSimulation&) = delete;
  PhysicsSimulation& operator=(const PhysicsSimulation&) = delete;

  glm::vec3 Gravity() const { return gravity_; }
  void Gravity(glm::vec3 gravity);
  bool queriesHitTriggers = true;

  PhysicsBodyRecord& AddBody(Rigidbody& rigidbody);
  void RemoveBody(PhysicsBodyRecord& body);
  // Mass, kinematic switch, gravity or rotation lock changed.
  void BodyChanged(PhysicsBodyRecord& body);
  PhysicsColliderRecord& AddCollider(Collider& collider);
  void RemoveCollider(PhysicsColliderRecord& collider);
  // Trigger flag or shape changed.
  void ColliderChanged(PhysicsColliderRecord& collider);

  // One step of `seconds`; returns the contacts that began in it, in delivery order.
  const std::vector<PhysicsContact>& Step(float seconds);
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask);

  // Rules of docs/architecture.md ("Physics"), for two colliders.
  PairKind Kind(const PhysicsColliderRecord& a, const PhysicsColliderRecord& b) const;
  // The collider behind a Bullet object (and child shape index, for a body).
  PhysicsColliderRecord* ColliderOf(const btCollisionObject& object, int childIndex) const;
  PhysicsBodyRecord* BodyOf(const btCollisionObject& object) const;
  // The body's velocities as Bullet's kinematic pass would have left them.
  btVector3 LinearVelocity(const PhysicsBodyRecord& body) const;
  btVector3 AngularVelocity(const PhysicsBodyRecord& body) const;

  std::size_t BodyCount() const { return bodies_.size(); }
  std::size_t ColliderCount() const { return colliders_.size(); }

 private:
  struct Candidate {
    std::uint64_t pair;
    float time;
    float distance;
    PhysicsColliderRecord* a;  // the lower serial
    PhysicsColliderRecord* b;
    bool solid;
    btVector3 point;
    btVector3 normalOnA;
  };
  using ShapeKey = PhysicsShapeKey;
  struct SharedShapeEntry {
    ShapeKey key;
    std::unique_ptr<btConvexShape> shape;
  };
  class PairFilter;
  class SweepCallback;
  class RayCallback;

  static constexpr int kFlagBits = 12;
  static constexpr std::size_t kReservedContacts = 512;
  static PhysicsSide SideOf(const btBroadphaseProxy& proxy);
  static int ProxyGroup(const PhysicsSide& side);
  static int ProxyMask(const PhysicsSide& side);
  PairKind KindOf(const PhysicsSide& a, const PhysicsSide& b) const;
  // The layers a collider of `side` may make contacts with (solid or trigger).
  std::uint32_t PartnerLayers(const PhysicsSide& side) const;
  static void Stamp(btCollisionObject& object, const PhysicsSide& side);
  void UpdateSide(PhysicsColliderRecord& collider);

  std::unique_ptr<PhysicsBodyRecord> TakeBodyRecord(Rigidbody& rigidbody);
  std::unique_ptr<PhysicsColliderRecord> TakeColliderRecord();
  void MarkCollidersBelowDirty(const Transform& node);
  void MarkDirty(PhysicsColliderRecord& collider);
  void MarkDirty(PhysicsBodyRecord& body);
  void Flush();
  void RebuildCollider(PhysicsColliderRecord& collider);
  void RebuildBody(PhysicsBodyRecord& body);
  void Detach(PhysicsColliderRecord& collider);
  void TakeOutOfWorld(PhysicsBodyRecord& body);
  void BuildShape(PhysicsColliderRecord& collider, glm::vec3 worldScale);
  static std::unique_ptr<btConvexShape> MakeShape(const ShapeKey& key);
  std::unique_ptr<btConvexShape> TakeOwnShape(const ShapeKey& key);
  void GiveUpOwnShape(PhysicsColliderRecord& collider);
  btConvexShape& SharedShape(const ShapeKey& key);
  void PlaceObject(PhysicsColliderRecord& collider);
  void ApplyMassProperties(PhysicsBodyRecord& body);
  PhysicsBodyRecord* FindBody(const Collider& collider) const;
  glm::vec3 BodyScale(const PhysicsBodyRecord* body) const;
  btTransform ShapeOffset(const PhysicsColliderRecord& collider, glm::vec3 bodyScale) const;

  bool MeetsNothing(const PhysicsBodyRecord& body) const;
  void UpdateRest(PhysicsBodyRecord& body);
  void Rest(PhysicsBodyRecord& body);
  void Wake(PhysicsBodyRecord& body);
  void RestingVelocity(const PhysicsBodyRecord& body, btVector3& linear, btVector3& angular) const;
  void RefreshRestingBounds();
  void SyncBodies();
  void SyncColliders();
  void Sweep(PhysicsBodyRecord& body);
  void WriteBack();
  void GatherManifolds();
  void AddCandidate(PhysicsColliderRecord& a, PhysicsColliderRecord& b, PairKind kind, float time, btVector3 point,
                    btVector3 normalOnA, float distance);
  void CollectBegun();
  PhysicsContact MakeContact(const Candidate& candidate) const;

  const PhysicsLayers& layers_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<PhysicsLayerBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<PairFilter> filter_;
  std::vector<SharedShapeEntry> sharedShapes_;  // before the records, which point into it
  // Solids' own shapes that their colliders gave up, for the next solid of that size.
  std::vector<SharedShapeEntry> spareShapes_;

  std::vector<std::unique_ptr<PhysicsBodyRecord>> bodies_;
  std::vector<std::unique_ptr<PhysicsColliderRecord>> colliders_;
  std::vector<std::unique_ptr<PhysicsBodyRecord>> freeBodies_;
  std::vector<std::unique_ptr<PhysicsColliderRecord>> freeColliders_;
  std::vector<PhysicsColliderRecord*> dirtyColliders_;
  std::vector<PhysicsBodyRecord*> dirtyBodies_;
  std::vector<PhysicsColliderRecord*> flushingColliders_;
  std::vector<PhysicsBodyRecord*> flushingBodies_;
  std::uint32_t nextSerial_ = 0;
  // Steps taken, their length, and what the resting bodies need (see Rest).
  std::uint32_t stepCount_ = 0;
  float stepSeconds_ = 0.0f;
  std::size_t restingCount_ = 0;
  bool restingBoundsStale_ = false;
  std::uint32_t layersSeen_ = 0;
  std::unique_ptr<btRigidBody> velocityProbe_;  // works out a resting body's velocity
  int nextBodyId_ = 0;
  std::vector<int> freeBodyIds_;

  struct SweepHit {
    float fraction;
    std::size_t order;  // in the order found, for ties
    PhysicsColliderRecord* self;
    PhysicsColliderRecord* other;
    PairKind kind;
    btVector3 point;
    btVector3 normal;  // from other toward self
  };
  std::vector<SweepHit> sweepHits_;
  std::vector<Candidate> candidates_;
  PhysicsPairSet touching_;  // pairs touching after the last step
  PhysicsPairSet nowTouching_;
  std::vector<std::size_t> begunCandidates_;
  std::vector<PhysicsContact> begun_;
};

}  // namespace ck
