#include "physics_simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "physics_bullet_math.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace ck {

using physics_math::ToBt;
using physics_math::ToGlm;

namespace {

// A solid pair counts as touching up to this gap: resting contacts hover around zero and
// must not begin again every few steps.
constexpr float kSolidSlop = 0.01f;
// Floor for box half extents and for radii, so a zero scale or size still gives Bullet a shape
// with some volume.
constexpr float kMinHalfExtent = 1e-4f;
// A box reaches this cap once its smallest half extent is 0.2, since MakeShape takes a fifth of
// it: 0.2 * 0.2 = 0.04. A half extent of 0.1 gets 0.02.
constexpr float kMaxBoxMargin = 0.04f;

// The smaller serial goes in the high half, so (7, 3) and (3, 7) both give 3 << 32 | 7. Two
// different serials can never give 0, which PhysicsPairSet needs because it marks its empty slots
// with 0.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

// The comparison is exact on purpose of use: RebuildBody drops the offset altogether when this
// holds, so even a tiny offset has to answer false and go through the compound.
bool IsIdentity(const btTransform& t) {
  return t.getOrigin().isZero() && t.getRotation() == btQuaternion::getIdentity();
}

glm::vec3 AbsScale(glm::vec3 scale) { return glm::abs(scale); }

// The children of two bodies' shapes each stand for a collider, whose layers may not
// make contacts although other children of the same bodies do.
bool ChildShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) {
  // Only shapes that solids own carry a record, put there by BuildShape; shared trigger shapes
  // have none. Without two records of one simulation there is nothing to decide here, so Bullet
  // goes on and GatherManifolds applies the rule later. The simulation check matters because the
  // callback is global to the process.
  const auto* first = static_cast<const PhysicsColliderRecord*>(a->getUserPointer());
  const auto* second = static_cast<const PhysicsColliderRecord*>(b->getUserPointer());
  if (!first || !second || first->simulation != second->simulation || !first->simulation) return true;
  return first->simulation->Kind(*first, *second) != PhysicsSimulation::PairKind::None;
}

}  // namespace

// Refuses a pair while Bullet is still pairing boxes, so colliders that may not meet cost no
// narrow-phase work. It judges whole objects: a body's side holds the layers of all its solids, so
// single children still need ChildShapesMayPair and Kind.
class PhysicsSimulation::PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsSimulation& simulation) : simulation_(simulation) {}
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    return simulation_.KindOf(SideOf(*first), SideOf(*second)) != PairKind::None;
  }

 private:
  const PhysicsSimulation& simulation_;
};

// Collects every collider a fast body's collider meets on its way, not just the first.
class PhysicsSimulation::SweepCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCallback(PhysicsSimulation& simulation, PhysicsColliderRecord& self) : simulation_(simulation), self_(self) {}

  // The sweeping collider's own body is refused here as well, since KindOf returns None for two
  // sides with the same body id. Without that, each sweep would start by hitting its own body.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsSide other = SideOf(*proxy);
    return (other.flags & PhysicsSide::kOurs) && simulation_.KindOf(self_.side, other) != PairKind::None;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    // For a compound shape Bullet reports the child's index in m_triangleIndex. A plain shape may
    // come without shape info, and -1 then makes ColliderOf rely on the object alone.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    PhysicsColliderRecord* other = simulation_.ColliderOf(*result.m_hitCollisionObject, child);
    if (!other) return m_closestHitFraction;
    const PairKind kind = simulation_.Kind(self_, *other);
    if (kind == PairKind::None) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // The current size serves as the hit's order number, which Sweep uses to break ties between
    // equal fractions.
    simulation_.sweepHits_.push_back(
        {result.m_hitFraction, simulation_.sweepHits_.size(), &self_, other, kind, result.m_hitPointLocal, normal});
    return m_closestHitFraction;  // stays 1: keep collecting
  }

 private:
  PhysicsSimulation& simulation_;
  PhysicsColliderRecord& self_;
};

class PhysicsSimulation::RayCallback : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(const PhysicsSimulation& simulation, std::uint32_t mask) : simulation_(simulation), mask_(mask) {}

  // A cheap first test on the proxy alone. A body's layers are the union of its solids' layers, so
  // passing here does not mean that the child the ray strikes is in the mask; addSingleResult
  // checks that again.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsSide side = SideOf(*proxy);
    if (!(side.flags & PhysicsSide::kOurs)) return false;
    if ((side.flags & PhysicsSide::kTrigger) && !simulation_.queriesHitTriggers) return false;
    return (side.layers & mask_) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    PhysicsColliderRecord* record = simulation_.ColliderOf(*result.m_collisionObject, child);
    if (!record || !LayerMask::Contains(mask_, record->layer)) return m_closestHitFraction;
    if (record->trigger && !simulation_.queriesHitTriggers) return m_closestHitFraction;
    // Results may arrive in any order, so a hit replaces the kept one only when it is strictly
    // nearer. Refused hits return the old fraction, which leaves the ray as long as it was, and
    // colliders behind them can still be found.
    if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    hit = record;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  PhysicsColliderRecord* hit = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  const PhysicsSimulation& simulation_;
  std::uint32_t mask_;
};

PhysicsSimulation::PhysicsSimulation(const PhysicsLayers& layers)
    : layers_(layers),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<PhysicsLayerBroadphase>(layers)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<PairFilter>(*this)) {
  world_->setGravity(ToBt(gravity_));
  // Only the resting bodies are inactive: Bullet leaves their boxes alone (see Rest).
  world_->setForceUpdateAllAabbs(false);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  velocityProbe_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr));
  layersSeen_ = layers_.Generation();
  gCompoundChildShapePairCallback = &ChildShapesMayPair;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMayPair;
  // A busy step of a battle fits in these, so contacts do not allocate as they come.
  sweepHits_.reserve(kReservedContacts);
  candidates_.reserve(kReservedContacts);
  begunCandidates_.reserve(kReservedContacts);
  begun_.reserve(kReservedContacts);
  touching_.Clear(kReservedContacts);
  nowTouching_.Clear(kReservedContacts);
}

PhysicsSimulation::~PhysicsSimulation() {
  for (auto& collider : colliders_) {
    if (collider->objectInWorld) world_->removeCollisionObject(collider->object.get());
    collider->collider->record_ = nullptr;
    collider->collider->world_ = nullptr;
  }
  for (auto& body : bodies_) {
    if (body->inWorld) world_->removeRigidBody(&body->body);
    body->rigidbody->record_ = nullptr;
    body->rigidbody->world_ = nullptr;
  }
}

void PhysicsSimulation::Gravity(glm::vec3 gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
  // The loop also reaches bodies that are out of the world until the next Flush, and leaves alone
  // those that ignore gravity or are kinematic.
  for (auto& body : bodies_) {
    const Rigidbody& rigidbody = *body->rigidbody;
    if (rigidbody.UseGravity() && !rigidbody.IsKinematic()) body->body.setGravity(ToBt(gravity));
  }
}

// ---- rules -------------------------------------------------------------------------

// The broadphase proxy carries the side too, in its filter group and mask (unused
// otherwise, since the pair filter replaces Bullet's own test): the filter then reads
// nothing beyond the two proxies it is handed.
PhysicsSide PhysicsSimulation::SideOf(const btBroadphaseProxy& proxy) {
  // Undoes the packing of ProxyMask: the low kFlagBits bits are flags and the rest is the body id.
  // A negative mask, such as Bullet's all-ones filter, cannot come from a side of ours and yields
  // an empty one without kOurs.
  const int packed = proxy.m_collisionFilterMask;
  if (packed < 0) return {};
  return {packed >> kFlagBits, static_cast<std::uint32_t>(proxy.m_collisionFilterGroup),
          packed & ((1 << kFlagBits) - 1)};
}

// Writes the side twice, to the object for ColliderOf and BodyOf and to the proxy for SideOf.
// Before the object joins the world it has no proxy, so the add call has to pass ProxyGroup and
// ProxyMask itself.
void PhysicsSimulation::Stamp(btCollisionObject& object, const PhysicsSide& side) {
  object.setUserIndex(side.body);
  object.setUserIndex2(static_cast<int>(side.layers));
  object.setUserIndex3(side.flags);
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    proxy->m_collisionFilterGroup = ProxyGroup(side);
    proxy->m_collisionFilterMask = ProxyMask(side);
  }
}

// The broadphase picks a proxy's tree from this value when the proxy is made. A body without
// solids has no layers, hence group 0, and sits in no tree.
int PhysicsSimulation::ProxyGroup(const PhysicsSide& side) { return static_cast<int>(side.layers); }

int PhysicsSimulation::ProxyMask(const PhysicsSide& side) { return (side.body << kFlagBits) | side.flags; }

void PhysicsSimulation::UpdateSide(PhysicsColliderRecord& collider) {
  PhysicsSide& side = collider.side;
  side.body = collider.body ? collider.body->id : 0;
  side.layers = LayerMask::Of(collider.layer);
  side.flags = PhysicsSide::kOurs;
  if (collider.trigger) side.flags |= PhysicsSide::kTrigger;
  if (collider.body && !collider.body->rigidbody->IsKinematic()) side.flags |= PhysicsSide::kDynamic;
  if (collider.object) Stamp(*collider.object, side);
}

PhysicsSimulation::PairKind PhysicsSimulation::KindOf(const PhysicsSide& a, const PhysicsSide& b) const {
  // Body id 0 means no body, so two static colliders do not count as parts of the same body here.
  if (a.body && a.body == b.body) return PairKind::None;
  if (!a.layers || !b.layers) return PairKind::None;
  const int either = a.flags | b.flags;
  const bool trigger = (either & PhysicsSide::kTrigger) != 0;
  // A trigger pair needs a body on at least one side, kinematic or not. A solid pair needs a
  // dynamic one: a kinematic body against a wall, or two kinematic bodies, give no contact.
  if (trigger ? !a.body && !b.body : !(either & PhysicsSide::kDynamic)) return PairKind::None;
  // rest & (rest - 1) clears the lowest set bit, so layers 0b1010 visit layer 1 and then layer 3.
  // One layer of a that accepts any layer of b is enough.
  for (std::uint32_t rest = a.layers; rest; rest &= rest - 1) {
    const int layer = std::countr_zero(rest);
    const std::uint32_t partners = trigger ? layers_.TriggerMask(layer) : layers_.SolidMask(layer);
    if (partners & b.layers) return trigger ? PairKind::Trigger : PairKind::Solid;
  }
  return PairKind::None;
}

// A superset of what KindOf can accept, since it joins solid and trigger partners. Sweep uses it
// only to skip whole trees; the callback still decides each pair.
std::uint32_t PhysicsSimulation::PartnerLayers(const PhysicsSide& side) const {
  std::uint32_t partners = 0;
  for (std::uint32_t rest = side.layers; rest; rest &= rest - 1) {
    const int layer = std::countr_zero(rest);
    partners |= layers_.SolidMask(layer) | layers_.TriggerMask(layer);
  }
  return partners;
}

PhysicsSimulation::PairKind PhysicsSimulation::Kind(const PhysicsColliderRecord& a,
                                                    const PhysicsColliderRecord& b) const {
  if (&a == &b) return PairKind::None;
  return KindOf(a.side, b.side);
}

PhysicsBodyRecord* PhysicsSimulation::BodyOf(const btCollisionObject& object) const {
  if (object.getUserIndex3() < 0 || !(object.getUserIndex3() & PhysicsSide::kBody)) return nullptr;
  return static_cast<PhysicsBodyRecord*>(object.getUserPointer());
}

// Maps a Bullet object, and a child index within it, to the collider it stands for. A collider's
// own object ignores the index, and so does a body whose single solid is used directly. For a
// compound the index must match the order of body->solids, which RebuildBody sets up. Objects that
// were never stamped, and indices out of range, give null.
PhysicsColliderRecord* PhysicsSimulation::ColliderOf(const btCollisionObject& object, int childIndex) const {
  const int flags = object.getUserIndex3();
  if (flags < 0 || !(flags & PhysicsSide::kOurs)) return nullptr;
  if (!(flags & PhysicsSide::kBody)) return static_cast<PhysicsColliderRecord*>(object.getUserPointer());
  auto* body = static_cast<PhysicsBodyRecord*>(object.getUserPointer());
  if (body->solids.empty()) return nullptr;
  if (body->direct) return body->solids.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return nullptr;
  return body->solids[static_cast<std::size_t>(childIndex)];
}

// ---- joining and leaving ----------------------------------------------------------

PhysicsBodyRecord& PhysicsSimulation::AddBody(Rigidbody& rigidbody) {
  std::unique_ptr<PhysicsBodyRecord> record = TakeBodyRecord(rigidbody);
  // Ids of bodies that left are used again, so they stay small enough for the proxies.
  if (freeBodyIds_.empty()) {
    // Ids must not be 0, because UpdateSide and KindOf read 0 as having no body.
    record->id = ++nextBodyId_;
  } else {
    record->id = freeBodyIds_.back();
    freeBodyIds_.pop_back();
  }
  record->index = bodies_.size();
  record->body.setUserPointer(record.get());
  // No layers yet: the body's solids are only known once Flush has rebuilt it.
  Stamp(record->body, {record->id, 0, PhysicsSide::kOurs | PhysicsSide::kBody});
  record->body.forceActivationState(DISABLE_DEACTIVATION);
  if (!rigidbody.IsKinematic()) {
    // RemoveBody stored these velocities when the body last left, so a body that leaves and joins
    // again keeps moving.
    record->body.setLinearVelocity(ToBt(rigidbody.velocity_));
    record->body.setAngularVelocity(ToBt(rigidbody.angularVelocity_));
  }
  PhysicsBodyRecord& added = *record;
  bodies_.push_back(std::move(record));
  // Queued directly rather than through MarkDirty, which would skip a record that already carries
  // the dirty flag, as those from the pool do.
  dirtyBodies_.push_back(&added);
  MarkCollidersBelowDirty(rigidbody.transform());  // they may belong to it now
  return added;
}

// Walks the hierarchy in place: collecting the colliders would allocate at every join.
void PhysicsSimulation::MarkCollidersBelowDirty(const Transform& node) {
  for (const auto& component : node.gameObject().Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->record_) MarkDirty(*collider->record_);
  }
  for (const Transform* child : node.Children()) MarkCollidersBelowDirty(*child);
}

// Hands the velocities back to the Rigidbody, releases the colliders and returns the record to the
// pool. The colliders are marked dirty, so the next Flush looks for another body further up, or
// makes the solids static objects.
void PhysicsSimulation::RemoveBody(PhysicsBodyRecord& body) {
  TakeOutOfWorld(body);
  body.rigidbody->velocity_ = ToGlm(body.body.getLinearVelocity());
  body.rigidbody->angularVelocity_ = ToGlm(body.body.getAngularVelocity());
  for (PhysicsColliderRecord* collider : body.solids) {
    collider->body = nullptr;
    collider->childIndex = -1;
    MarkDirty(*collider);
  }
  for (PhysicsColliderRecord* collider : body.triggers) {
    collider->body = nullptr;
    MarkDirty(*collider);
  }
  // The record is about to be pooled; left in the queue, it would be rebuilt for a Rigidbody that
  // has gone.
  std::erase(dirtyBodies_, &body);
  freeBodyIds_.push_back(body.id);
  while (body.compound.getNumChildShapes() > 0)
    body.compound.removeChildShapeByIndex(body.compound.getNumChildShapes() - 1);
  body.solids.clear();
  body.triggers.clear();
  const std::size_t index = body.index;
  // Removal in constant time: the last record takes the freed slot and learns its new index. With
  // four bodies and index 1, the body at 3 moves to 1. When the body is itself the last, the swap
  // changes nothing.
  std::swap(bodies_[index], bodies_.back());
  bodies_[index]->index = index;
  freeBodies_.push_back(std::move(bodies_.back()));
  bodies_.pop_back();
}

// Records of bodies that left serve the next to join: a stream of arrows then allocates
// nothing once the pool has grown to the most in flight.
std::unique_ptr<PhysicsBodyRecord> PhysicsSimulation::TakeBodyRecord(Rigidbody& rigidbody) {
  if (freeBodies_.empty())
    return std::make_unique<PhysicsBodyRecord>(rigidbody, rigidbody.transform(), rigidbody.Mass());
  std::unique_ptr<PhysicsBodyRecord> record = std::move(freeBodies_.back());
  freeBodies_.pop_back();
  record->rigidbody = &rigidbody;
  record->node = &rigidbody.transform();
  record->inWorld = false;
  record->dirty = true;
  record->direct = false;
  record->solidLayers = 0;
  record->smallestExtent = 0.0f;
  record->written = PhysicsPose{};
  record->collidersSettled = false;
  record->changesSeen = 0;
  record->scaleSeen = glm::vec3(0.0f);
  record->stepStart = btTransform::getIdentity();
  record->velocityBefore = btVector3(0, 0, 0);
  record->kinematic = false;
  record->resting = false;
  record->restStep = 0;
  record->movedStep = 0;
  btRigidBody& body = record->body;
  body.setCollisionShape(&record->compound);
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
  return record;
}

void PhysicsSimulation::BodyChanged(PhysicsBodyRecord& body) {
  // The kinematic switch changes which pairs may exist: out of the world until the next
  // flush, so Bullet finds the pairs afresh. The rest applies in place.
  const bool switched = body.body.isKinematicObject() != body.rigidbody->IsKinematic();
  if (body.resting) Wake(body);  // what follows acts on Bullet's own state
  if (switched) TakeOutOfWorld(body);
  ApplyMassProperties(body);
  if (switched)
    MarkDirty(body);
  else
    UpdateRest(body);
}

PhysicsColliderRecord& PhysicsSimulation::AddCollider(Collider& collider) {
  std::unique_ptr<PhysicsColliderRecord> record = TakeColliderRecord();
  record->collider = &collider;
  record->node = &collider.transform();
  record->simulation = this;
  // A new serial at every join, even for a reused record: a pair remembered in touching_ for the
  // previous owner then cannot hide the first contact of the new one.
  record->serial = ++nextSerial_;
  record->index = colliders_.size();
  PhysicsColliderRecord& added = *record;
  colliders_.push_back(std::move(record));
  dirtyColliders_.push_back(&added);
  return added;
}

void PhysicsSimulation::RemoveCollider(PhysicsColliderRecord& collider) {
  Detach(collider);
  if (collider.objectInWorld) world_->removeCollisionObject(collider.object.get());
  collider.objectInWorld = false;
  std::erase(dirtyColliders_, &collider);
  const std::size_t index = collider.index;
  std::swap(colliders_[index], colliders_.back());
  colliders_[index]->index = index;
  freeColliders_.push_back(std::move(colliders_.back()));
  colliders_.pop_back();
}

std::unique_ptr<PhysicsColliderRecord> PhysicsSimulation::TakeColliderRecord() {
  if (freeColliders_.empty()) return std::make_unique<PhysicsColliderRecord>();
  std::unique_ptr<PhysicsColliderRecord> record = std::move(freeColliders_.back());
  freeColliders_.pop_back();
  PhysicsColliderRecord& r = *record;
  r.body = nullptr;
  r.trigger = false;
  r.side = PhysicsSide{};
  r.layer = 0;
  r.objectLayer = 0;
  r.shape = Collider::Shape{};
  r.builtScale = glm::vec3(1.0f);
  r.smallestExtent = 0.0f;
  r.btShape = nullptr;
  GiveUpOwnShape(r);
  r.objectInWorld = false;
  r.childIndex = -1;
  r.pose = PhysicsPose{};
  r.chain = 0;
  r.offset = btTransform::getIdentity();
  r.dirty = true;
  return record;
}

void PhysicsSimulation::ColliderChanged(PhysicsColliderRecord& collider) { MarkDirty(collider); }

void PhysicsSimulation::MarkDirty(PhysicsColliderRecord& collider) {
  // The flag keeps each record in the queue at most once. The rebuild clears it before doing
  // anything else, so a mark made during the rebuild queues the record again.
  if (collider.dirty) return;
  collider.dirty = true;
  dirtyColliders_.push_back(&collider);
}

void PhysicsSimulation::MarkDirty(PhysicsBodyRecord& body) {
  if (body.dirty) return;
  body.dirty = true;
  dirtyBodies_.push_back(&body);
}

void PhysicsSimulation::TakeOutOfWorld(PhysicsBodyRecord& body) {
  if (!body.inWorld) return;
  if (body.resting) Wake(body);
  world_->removeRigidBody(&body.body);
  body.inWorld = false;
}

// Takes the collider off its body: the body's shape no longer holds it.
void PhysicsSimulation::Detach(PhysicsColliderRecord& collider) {
  PhysicsBodyRecord* body = collider.body;
  if (!body) return;
  // A non-zero count means the collider was a solid, hence part of the body's shape, which must
  // not change while the body is in the world. Triggers have objects of their own, so the body can
  // stay.
  if (std::erase(body->solids, &collider) > 0) {
    TakeOutOfWorld(*body);
    if (body->direct) {
      // The body was using this collider's own shape, which BuildShape may replace right after
      // this call.
      body->body.setCollisionShape(&body->compound);
      body->direct = false;
    } else {
      body->compound.removeChildShape(collider.btShape);
    }
  }
  std::erase(body->triggers, &collider);
  // Bullet fills the gap of a removed child with the last one, so the other solids' childIndex
  // values no longer hold until RebuildBody numbers them again.
  MarkDirty(*body);
  collider.body = nullptr;
  collider.childIndex = -1;
}

// ---- rebuilding -----------------------------------------------------------------

void PhysicsSimulation::Flush() {
  // Colliders go before bodies because rebuilding a collider decides which body it belongs to and
  // marks that body dirty. A body is then rebuilt once in the pass, however many of its colliders
  // changed.
  while (!dirtyColliders_.empty() || !dirtyBodies_.empty()) {
    // Swapped with kept buffers: rebuilding may mark more dirty, and nothing allocates.
    flushingColliders_.swap(dirtyColliders_);
    for (PhysicsColliderRecord* collider : flushingColliders_) RebuildCollider(*collider);
    flushingColliders_.clear();
    flushingBodies_.swap(dirtyBodies_);
    for (PhysicsBodyRecord* body : flushingBodies_) RebuildBody(*body);
    flushingBodies_.clear();
  }
}

PhysicsBodyRecord* PhysicsSimulation::FindBody(const Collider& collider) const {
  // The nearest body wins, starting with the collider's own object. A Rigidbody without a record
  // has not joined and is passed over.
  for (const Transform* node = &collider.transform(); node; node = node->Parent()) {
    for (const auto& component : node->gameObject().Components()) {
      const auto* rigidbody = dynamic_cast<const Rigidbody*>(component.get());
      if (rigidbody && rigidbody->record_) return rigidbody->record_;
    }
  }
  return nullptr;
}

glm::vec3 PhysicsSimulation::BodyScale(const PhysicsBodyRecord* body) const {
  if (!body) return glm::vec3(1.0f);
  bool met = false;
  std::size_t chain = 0;
  return PhysicsPose::Relative(body->rigidbody->transform(), nullptr, met, chain).scale;
}

btTransform PhysicsSimulation::ShapeOffset(const PhysicsColliderRecord& collider, glm::vec3 bodyScale) const {
  // Bullet transforms carry no scale, so the body's scale is worked into the offset. With a body
  // scale of 2, a collider at x = 1 with scale 3 and a centre at x = 0.5 ends up at 2 * (1 + 3 *
  // 0.5) = 5. Without a body the pose is already in world space, and the offset is the world
  // transform itself.
  const glm::vec3 position = bodyScale * collider.pose.Apply(collider.shape.center);
  return btTransform(ToBt(collider.pose.rotation), ToBt(position));
}

void PhysicsSimulation::RebuildCollider(PhysicsColliderRecord& collider) {
  collider.dirty = false;
  Collider& component = *collider.collider;
  Detach(collider);
  if (collider.objectInWorld) {
    world_->removeCollisionObject(collider.object.get());
    collider.objectInWorld = false;
  }
  collider.trigger = component.IsTrigger();
  collider.objectLayer = component.gameObject().Layer();
  collider.layer = PhysicsLayers::Index(collider.objectLayer);
  PhysicsBodyRecord* body = FindBody(component);
  bool met = false;
  collider.pose =
      PhysicsPose::Relative(component.transform(), body ? &body->rigidbody->transform() : nullptr, met, collider.chain);
  const glm::vec3 bodyScale = BodyScale(body);
  BuildShape(collider, bodyScale * collider.pose.scale);
  collider.offset = ShapeOffset(collider, bodyScale);
  collider.body = body;
  UpdateSide(collider);
  if (body) {
    (collider.trigger ? body->triggers : body->solids).push_back(&collider);
    MarkDirty(*body);
  }
  if (collider.trigger || !body) PlaceObject(collider);
}

void PhysicsSimulation::BuildShape(PhysicsColliderRecord& collider, glm::vec3 worldScale) {
  const Collider::Shape shape = collider.collider->LocalShape();
  const glm::vec3 scale = AbsScale(worldScale);
  collider.shape = shape;
  collider.builtScale = worldScale;
  ShapeKey key{};
  switch (shape.kind) {
    case Collider::Shape::Kind::Box: {
      const glm::vec3 half = glm::max(shape.size * scale * 0.5f, glm::vec3(kMinHalfExtent));
      key = {ShapeKey::kBox, half.x, half.y, half.z};
      collider.smallestExtent = std::min({half.x, half.y, half.z}) * 2.0f;
      break;
    }
    case Collider::Shape::Kind::Sphere: {
      const float radius = std::max(shape.radius * std::max({scale.x, scale.y, scale.z}), kMinHalfExtent);
      key = {ShapeKey::kSphere, radius, 0.0f, 0.0f};
      collider.smallestExtent = radius * 2.0f;
      break;
    }
    case Collider::Shape::Kind::Capsule: {
      const int axis = std::clamp(shape.direction, 0, 2);
      const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float radius = std::max(shape.radius * radial, kMinHalfExtent);
      const float height = std::max(shape.height * scale[axis], radius * 2.0f);
      key = {ShapeKey::kCapsuleX + axis, radius, height - radius * 2.0f, 0.0f};
      collider.smallestExtent = radius * 2.0f;
      break;
    }
  }
  // Triggers share one shape per size: arrows come and go all battle long. A solid keeps
  // its own, since a body's compound tells its children apart by shape.
  if (collider.trigger) {
    GiveUpOwnShape(collider);
    collider.btShape = &SharedShape(key);
  } else {
    if (!collider.ownShape || !(collider.ownShapeKey == key)) {
      GiveUpOwnShape(collider);
      collider.ownShape = TakeOwnShape(key);
      collider.ownShapeKey = key;
    }
    collider.ownShape->setUserPointer(&collider);
    collider.btShape = collider.ownShape.get();
  }
}

// A solid's shape of a size another solid gave up, else a new one: arrows with a solid
// sphere come and go all battle long.
std::unique_ptr<btConvexShape> PhysicsSimulation::TakeOwnShape(const ShapeKey& key) {
  for (std::size_t i = spareShapes_.size(); i > 0; --i) {
    if (!(spareShapes_[i - 1].key == key)) continue;
    std::unique_ptr<btConvexShape> shape = std::move(spareShapes_[i - 1].shape);
    spareShapes_.erase(spareShapes_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    return shape;
  }
  return MakeShape(key);
}

void PhysicsSimulation::GiveUpOwnShape(PhysicsColliderRecord& collider) {
  if (!collider.ownShape) return;
  collider.ownShape->setUserPointer(nullptr);
  spareShapes_.push_back({collider.ownShapeKey, std::move(collider.ownShape)});
}

std::unique_ptr<btConvexShape> PhysicsSimulation::MakeShape(const ShapeKey& key) {
  switch (key.kind) {
    case ShapeKey::kBox: {
      auto box = std::make_unique<btBoxShape>(btVector3(key.a, key.b, key.c));
      // Bullet keeps the margin inside the box; a thin box needs a thin one.
      box->setMargin(std::min(kMaxBoxMargin, std::min({key.a, key.b, key.c}) * 0.2f));
      return box;
    }
    case ShapeKey::kSphere:
      return std::make_unique<btSphereShape>(key.a);
    case ShapeKey::kCapsuleX:
      return std::make_unique<btCapsuleShapeX>(key.a, key.b);
    case ShapeKey::kCapsuleY:
      return std::make_unique<btCapsuleShape>(key.a, key.b);
    default:
      return std::make_unique<btCapsuleShapeZ>(key.a, key.b);
  }
}

btConvexShape& PhysicsSimulation::SharedShape(const ShapeKey& key) {
  // A linear search on exact sizes, so triggers under slightly different scales get separate
  // entries. Each shape has its own allocation, so the pointers colliders hold stay valid when the
  // list grows.
  for (const SharedShapeEntry& entry : sharedShapes_) {
    if (entry.key == key) return *entry.shape;
  }
  sharedShapes_.push_back({key, MakeShape(key)});
  return *sharedShapes_.back().shape;
}

void PhysicsSimulation::PlaceObject(PhysicsColliderRecord& collider) {
  if (!collider.object) collider.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *collider.object;
  object.setUserPointer(&collider);
  Stamp(object, collider.side);
  object.setCollisionShape(collider.btShape);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (collider.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  btTransform pose = collider.offset;
  if (collider.body) {
    bool met = false;
    std::size_t chain = 0;
    pose = ToBt(PhysicsPose::Relative(collider.body->rigidbody->transform(), nullptr, met, chain)) * collider.offset;
  }
  object.setWorldTransform(pose);
  world_->addCollisionObject(&object, ProxyGroup(collider.side), ProxyMask(collider.side));
  collider.objectInWorld = true;
}

void PhysicsSimulation::RebuildBody(PhysicsBodyRecord& body) {
  body.dirty = false;
  body.scaleSeen = glm::vec3(0.0f);  // its colliders are looked at in full next step
  TakeOutOfWorld(body);
  while (body.compound.getNumChildShapes() > 0)
    body.compound.removeChildShapeByIndex(body.compound.getNumChildShapes() - 1);
  body.direct = body.solids.size() == 1 && IsIdentity(body.solids.front()->offset);
  body.solidLayers = 0;
  body.smallestExtent = 0.0f;
  for (std::size_t i = 0; i < body.solids.size(); ++i) {
    PhysicsColliderRecord& solid = *body.solids[i];
    solid.childIndex = static_cast<int>(i);
    if (!body.direct) body.compound.addChildShape(solid.offset, solid.btShape);
    body.solidLayers |= LayerMask::Of(solid.layer);
  }
  body.compound.recalculateLocalAabb();
  body.body.setCollisionShape(body.direct ? static_cast<btCollisionShape*>(body.solids.front()->btShape)
                                          : &body.compound);
  float smallest = std::numeric_limits<float>::infinity();
  for (const PhysicsColliderRecord* solid : body.solids) smallest = std::min(smallest, solid->smallestExtent);
  for (const PhysicsColliderRecord* trigger : body.triggers) smallest = std::min(smallest, trigger->smallestExtent);
  body.smallestExtent = std::isfinite(smallest) ? smallest : 0.0f;

  bool met = false;
  std::size_t chain = 0;
  body.written = PhysicsPose::Relative(body.rigidbody->transform(), nullptr, met, chain);
  const btTransform pose = ToBt(body.written);
  body.body.setWorldTransform(pose);
  body.body.setInterpolationWorldTransform(pose);
  ApplyMassProperties(body);
  const bool dynamic = !body.rigidbody->IsKinematic();
  const PhysicsSide side{body.id, body.solidLayers,
                         PhysicsSide::kOurs | PhysicsSide::kBody | (dynamic ? PhysicsSide::kDynamic : 0)};
  Stamp(body.body, side);
  for (PhysicsColliderRecord* solid : body.solids) UpdateSide(*solid);
  for (PhysicsColliderRecord* trigger : body.triggers) UpdateSide(*trigger);
  world_->addRigidBody(&body.body, ProxyGroup(side), ProxyMask(side));
  body.body.forceActivationState(DISABLE_DEACTIVATION);
  body.inWorld = true;
  UpdateRest(body);
}

// ---- resting bodies --------------------------------------------------------------
//
// A kinematic body whose solids no layer may meet (an enemy's capsule in a battle where
// only arrows meet the hit volumes, or a body without solids) takes part in no pair, yet
// Bullet would still work out its velocity from its move and its box every step. It rests
// instead (ISLAND_SLEEPING, which both passes skip), and the simulation gives the same
// answers when asked: its velocity from the poses of the last two steps, through Bullet's
// own kinematic step on a probe body; its box brought up to date before a ray looks.
// Waking (a rule that lets it meet something, a rebuild, leaving the world) first hands
// Bullet the state its passes would have left.

bool PhysicsSimulation::MeetsNothing(const PhysicsBodyRecord& body) const {
  if (!body.kinematic || !(body.solidLayers == 0 || std::has_single_bit(body.solidLayers))) return false;
  return PartnerLayers(PhysicsSide{0, body.solidLayers, 0}) == 0;
}

void PhysicsSimulation::UpdateRest(PhysicsBodyRecord& body) {
  const bool rest = body.inWorld && MeetsNothing(body);
  if (rest && !body.resting) Rest(body);
  if (!rest && body.resting) Wake(body);
}

void PhysicsSimulation::Rest(PhysicsBodyRecord& body) {
  body.resting = true;
  body.restStep = stepCount_;
  ++restingCount_;
  body.body.forceActivationState(ISLAND_SLEEPING);
}

void PhysicsSimulation::Wake(PhysicsBodyRecord& body) {
  btRigidBody& bullet = body.body;
  if (body.restStep != stepCount_) {
    // As Bullet's kinematic pass leaves a body after a step.
    btVector3 linear, angular;
    RestingVelocity(body, linear, angular);
    bullet.setInterpolationWorldTransform(bullet.getWorldTransform());
    bullet.setLinearVelocity(linear);
    bullet.setAngularVelocity(angular);
    bullet.setInterpolationLinearVelocity(linear);
    bullet.setInterpolationAngularVelocity(angular);
  }
  body.resting = false;
  --restingCount_;
  bullet.forceActivationState(DISABLE_DEACTIVATION);
  world_->updateSingleAabb(&bullet);
}

// Bullet's kinematic pass sets a body's velocity from its pose at the step before to its
// pose at the step: the sync keeps the former as the interpolation pose of a resting body
// that moved (and one that did not move has both poses the same).
void PhysicsSimulation::RestingVelocity(const PhysicsBodyRecord& body, btVector3& linear, btVector3& angular) const {
  const btRigidBody& bullet = body.body;
  if (body.restStep == stepCount_) {  // no step since it came to rest: as Bullet left it
    linear = bullet.getLinearVelocity();
    angular = bullet.getAngularVelocity();
    return;
  }
  const btTransform& to = bullet.getWorldTransform();
  velocityProbe_->setInterpolationWorldTransform(body.movedStep == stepCount_ ? bullet.getInterpolationWorldTransform()
                                                                              : to);
  velocityProbe_->setWorldTransform(to);
  velocityProbe_->saveKinematicState(stepSeconds_);
  linear = velocityProbe_->getLinearVelocity();
  angular = velocityProbe_->getAngularVelocity();
}

btVector3 PhysicsSimulation::LinearVelocity(const PhysicsBodyRecord& body) const {
  if (!body.resting) return body.body.getLinearVelocity();
  btVector3 linear, angular;
  RestingVelocity(body, linear, angular);
  return linear;
}

btVector3 PhysicsSimulation::AngularVelocity(const PhysicsBodyRecord& body) const {
  if (!body.resting) return body.body.getAngularVelocity();
  btVector3 linear, angular;
  RestingVelocity(body, linear, angular);
  return angular;
}

// Bullet's step would have brought every box in line with its body's pose.
void PhysicsSimulation::RefreshRestingBounds() {
  if (!restingBoundsStale_) return;
  restingBoundsStale_ = false;
  for (auto& body : bodies_) {
    if (body->resting) world_->updateSingleAabb(&body->body);
  }
}

void PhysicsSimulation::ApplyMassProperties(PhysicsBodyRecord& body) {
  const Rigidbody& rigidbody = *body.rigidbody;
  btRigidBody& bullet = body.body;
  body.kinematic = rigidbody.IsKinematic();
  const int flags =
      bullet.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rigidbody.IsKinematic()) {
    bullet.setMassProps(0, btVector3(0, 0, 0));
    bullet.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.setLinearVelocity(btVector3(0, 0, 0));
    bullet.setAngularVelocity(btVector3(0, 0, 0));
    bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bullet.setGravity(btVector3(0, 0, 0));
  } else {
    // Inertia of the box around all its colliders; a unit box without any.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 high = -low;
    auto extend = [&](const PhysicsColliderRecord* collider) {
      btVector3 min, max;
      collider->btShape->getAabb(collider->offset, min, max);
      low.setMin(min);
      high.setMax(max);
    };
    for (const PhysicsColliderRecord* solid : body.solids) extend(solid);
    for (const PhysicsColliderRecord* trigger : body.triggers) extend(trigger);
    btVector3 size(1, 1, 1);
    if (!body.solids.empty() || !body.triggers.empty()) size = (high - low).absolute();
    size.setMax(btVector3(1e-3f, 1e-3f, 1e-3f));
    const btScalar mass = rigidbody.Mass();
    const btVector3 inertia(mass / 12 * (size.y() * size.y() + size.z() * size.z()),
                            mass / 12 * (size.x() * size.x() + size.z() * size.z()),
                            mass / 12 * (size.x() * size.x() + size.y() * size.y()));
    bullet.setMassProps(mass, inertia);
    bullet.setCollisionFlags(flags);
    if (rigidbody.UseGravity()) {
      bullet.setFlags(bullet.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      bullet.setGravity(ToBt(gravity_));
    } else {
      bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      bullet.setGravity(btVector3(0, 0, 0));
    }
  }
  const btScalar turn = rigidbody.FreezeRotation() ? 0 : 1;
  bullet.setAngularFactor(btVector3(turn, turn, turn));
  if (rigidbody.FreezeRotation()) bullet.setAngularVelocity(btVector3(0, 0, 0));
  bullet.updateInertiaTensor();
}

// ---- the step -------------------------------------------------------------------

// Called with the scene's fixed step, never 0: Bullet's kinematic pass runs every step
// (the resting bodies count on it).
const std::vector<PhysicsContact>& PhysicsSimulation::Step(float seconds) {
  Flush();
  if (layers_.Generation() != layersSeen_) {  // a body may meet something now, or nothing
    layersSeen_ = layers_.Generation();
    for (auto& body : bodies_) UpdateRest(*body);
  }
  SyncBodies();
  SyncColliders();
  Flush();
  for (auto& record : bodies_) {
    PhysicsBodyRecord& body = *record;
    if (!body.kinematic) body.stepStart = body.body.getWorldTransform();  // for the sweep
    // A resting body's colliders make trigger contacts only, whose handlers see no velocity.
    if (!body.resting) body.velocityBefore = body.body.getLinearVelocity();
  }
  candidates_.clear();
  world_->stepSimulation(seconds, 0, seconds);
  ++stepCount_;
  stepSeconds_ = seconds;
  restingBoundsStale_ = restingCount_ > 0;
  for (auto& body : bodies_) Sweep(*body);
  WriteBack();
  GatherManifolds();
  CollectBegun();
  return begun_;
}

// Bodies follow their transforms when the game moved them (a teleport) or when they are
// kinematic (then Bullet derives their velocity from the move).
void PhysicsSimulation::SyncBodies() {
  for (auto& record : bodies_) {
    PhysicsBodyRecord& body = *record;
    bool met = false;
    std::size_t chain = 0;
    const PhysicsPose pose = PhysicsPose::Relative(*body.node, nullptr, met, chain);
    body.written.scale = pose.scale;
    // The colliders' sync runs next, before anything can change again: what it sees now
    // is what the next step compares with.
    const std::uint32_t changes = body.node->ChangesBelow();
    body.collidersSettled = changes == body.changesSeen && pose.scale == body.scaleSeen;
    body.changesSeen = changes;
    body.scaleSeen = pose.scale;
    if (pose.position == body.written.position && pose.rotation == body.written.rotation) continue;
    body.written = pose;
    const btTransform transform = ToBt(pose);
    if (body.resting) {  // the pose at the step before, as Bullet's kinematic pass keeps it
      body.body.setInterpolationWorldTransform(body.body.getWorldTransform());
      body.movedStep = stepCount_ + 1;
    }
    body.body.setWorldTransform(transform);
    if (!body.kinematic) body.body.setInterpolationWorldTransform(transform);
  }
}

void PhysicsSimulation::SyncColliders() {
  // The records, then (once a record is in) their objects, a few ahead: they lie apart.
  constexpr std::size_t kAhead = 4;
  const std::size_t count = colliders_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 * kAhead < count) __builtin_prefetch(&colliders_[i + 2 * kAhead]->offset);
    if (i + kAhead < count) __builtin_prefetch(colliders_[i + kAhead]->object.get());
    PhysicsColliderRecord& collider = *colliders_[i];
    if (collider.dirty) continue;
    PhysicsBodyRecord* body = collider.body;
    if (body && body->collidersSettled) {  // as the checks below would find: it only follows
      if (collider.objectInWorld) collider.object->setWorldTransform(body->body.getWorldTransform() * collider.offset);
      continue;
    }
    if (collider.node->gameObject().Layer() != collider.objectLayer) {
      MarkDirty(collider);  // a new layer needs fresh broadphase pairs
      continue;
    }
    bool met = false;
    std::size_t chain = 0;
    const PhysicsPose pose = PhysicsPose::Relative(*collider.node, body ? body->node : nullptr, met, chain);
    if (!met || chain != collider.chain) {
      MarkDirty(collider);  // its parents changed: it may belong to another body now
      continue;
    }
    const glm::vec3 bodyScale = body ? body->written.scale : glm::vec3(1.0f);
    if (bodyScale * pose.scale != collider.builtScale) {
      MarkDirty(collider);
      continue;
    }
    const bool moved = !(pose == collider.pose);
    if (moved) {
      collider.pose = pose;
      collider.offset = ShapeOffset(collider, bodyScale);
      if (body && !collider.trigger) {
        if (body->direct)
          MarkDirty(*body);
        else
          body->compound.updateChildTransform(collider.childIndex, collider.offset);
      }
    }
    if (!collider.objectInWorld) continue;
    if (body)
      collider.object->setWorldTransform(body->body.getWorldTransform() * collider.offset);
    else if (moved)
      collider.object->setWorldTransform(collider.offset);
  }
}

// A body that moved more than half its smallest extent is swept from its old pose to its
// new one: every collider it passed on the way counts, in order, and the first solid one
// stops it there.
void PhysicsSimulation::Sweep(PhysicsBodyRecord& body) {
  if (!body.inWorld || body.smallestExtent <= 0.0f || body.kinematic) return;
  const btTransform from = body.stepStart;
  const btTransform to = body.body.getWorldTransform();
  if ((to.getOrigin() - from.getOrigin()).length() <= body.smallestExtent * 0.5f) return;
  sweepHits_.clear();
  auto cast = [&](PhysicsColliderRecord* collider) {
    SweepCallback callback(*this, *collider);
    broadphase_->LimitQueries(PartnerLayers(collider->side));
    world_->convexSweepTest(collider->btShape, from * collider->offset, to * collider->offset, callback);
    broadphase_->LimitQueries(LayerMask::kAll);
  };
  for (PhysicsColliderRecord* solid : body.solids) cast(solid);
  for (PhysicsColliderRecord* trigger : body.triggers) cast(trigger);
  if (sweepHits_.empty()) return;
  // By distance, ties in the order found (a stable sort would take a buffer each time).
  std::sort(sweepHits_.begin(), sweepHits_.end(), [](const SweepHit& a, const SweepHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.order < b.order;
  });
  float stop = 1.0f;
  for (const SweepHit& hit : sweepHits_) {
    if (hit.kind == PairKind::Solid) {
      stop = hit.fraction;
      break;
    }
  }
  if (stop < 1.0f) {
    const btTransform stopped(from.getRotation().slerp(to.getRotation(), stop),
                              from.getOrigin().lerp(to.getOrigin(), stop));
    body.body.setWorldTransform(stopped);
    body.body.setInterpolationWorldTransform(stopped);
  }
  for (const SweepHit& hit : sweepHits_) {
    if (hit.fraction > stop) break;
    AddCandidate(*hit.self, *hit.other, hit.kind, hit.fraction, hit.point, hit.normal, 0.0f);
  }
}

void PhysicsSimulation::WriteBack() {
  for (auto& record : bodies_) {
    PhysicsBodyRecord& body = *record;
    if (!body.inWorld || body.kinematic) continue;
    const btTransform& pose = body.body.getWorldTransform();
    Transform& transform = body.rigidbody->transform();
    if (!transform.Parent()) {
      transform.LocalPosition(ToGlm(pose.getOrigin()));
      transform.LocalRotation(ToGlm(pose.getRotation()));
      body.written.position = transform.LocalPosition();
      body.written.rotation = transform.LocalRotation();
    } else {
      transform.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
      bool met = false;
      std::size_t chain = 0;
      body.written = PhysicsPose::Relative(transform, nullptr, met, chain);
    }
  }
}

namespace {

bool BoxesMeet(const btCollisionObject& a, const btCollisionObject& b) {
  const btBroadphaseProxy* first = a.getBroadphaseHandle();
  const btBroadphaseProxy* second = b.getBroadphaseHandle();
  // Without a proxy there is no box to rule the pair out, so the contact points decide.
  if (!first || !second) return true;
  return TestAabbAgainstAabb2(first->m_aabbMin, first->m_aabbMax, second->m_aabbMin, second->m_aabbMax);
}

}  // namespace

void PhysicsSimulation::GatherManifolds() {
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
    const int points = manifold.getNumContacts();
    if (points == 0) continue;
    const btCollisionObject& first = *manifold.getBody0();
    const btCollisionObject& second = *manifold.getBody1();
    // A manifold keeps the points it had while nothing refreshes them away: a body that
    // passed right through a trigger leaves a point ever deeper behind it. Objects whose
    // boxes (margins included) no longer meet touch nowhere.
    if (!BoxesMeet(first, second)) continue;
    // Points of one manifold mostly belong to one pair of colliders: keep the deepest.
    std::size_t last = candidates_.size();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // For a compound, the point's index is the child's index, which ColliderOf turns into the
      // collider.
      PhysicsColliderRecord* a = ColliderOf(first, point.m_index0);
      PhysicsColliderRecord* b = ColliderOf(second, point.m_index1);
      if (!a || !b) continue;
      const float distance = point.getDistance();
      // last equals the size until this manifold has added a candidate, so the first accepted
      // point skips the comparison. Should points of different pairs alternate, a pair can be
      // added twice, and CollectBegun reduces it to one.
      if (last < candidates_.size()) {
        Candidate& previous = candidates_[last];
        const bool same = (previous.a == a && previous.b == b) || (previous.a == b && previous.b == a);
        if (same) {
          if (distance < previous.distance) {
            candidates_.pop_back();
            AddCandidate(*a, *b, previous.solid ? PairKind::Solid : PairKind::Trigger, 0.0f,
                         (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f, point.m_normalWorldOnB,
                         distance);
          }
          continue;
        }
      }
      const PairKind kind = Kind(*a, *b);
      if (kind == PairKind::None) continue;
      // Distance is negative when the shapes overlap. A solid pair at a gap of 0.005 counts as
      // touching, while a trigger pair at the same gap does not.
      if (distance > (kind == PairKind::Solid ? kSolidSlop : 0.0f)) continue;
      last = candidates_.size();
      AddCandidate(*a, *b, kind, 0.0f, (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f,
                   point.m_normalWorldOnB, distance);
    }
  }
}

void PhysicsSimulation::AddCandidate(PhysicsColliderRecord& a, PhysicsColliderRecord& b, PairKind kind, float time,
                                     btVector3 point, btVector3 normalOnA, float distance) {
  // The collider with the lower serial always becomes a, so a pair looks the same whichever way
  // round Bullet reported it. Serials 9 and 4 are stored as 4 and 9, with the normal turned round
  // to match.
  if (b.serial < a.serial) {
    candidates_.push_back(
        {PairKey(a.serial, b.serial), time, distance, &b, &a, kind == PairKind::Solid, point, -normalOnA});
  } else {
    candidates_.push_back(
        {PairKey(a.serial, b.serial), time, distance, &a, &b, kind == PairKind::Solid, point, normalOnA});
  }
}

// A pair begins when it touches now and did not after the previous step.
void PhysicsSimulation::CollectBegun() {
  nowTouching_.Clear(candidates_.size());
  begunCandidates_.clear();
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const std::uint64_t pair = candidates_[i].pair;
    // Every candidate goes in, not only the new ones, so a pair that keeps touching is still known
    // at the next step. A pair missing for one step is forgotten and may begin again.
    nowTouching_.Insert(pair);
    if (!touching_.Contains(pair)) begunCandidates_.push_back(i);
  }
  // Swapped only after all lookups, since touching_ held the previous step until here. The old set
  // keeps its table for the next Clear.
  std::swap(touching_, nowTouching_);

  // One contact per pair: its earliest (then deepest) meeting; then in order of time.
  std::sort(begunCandidates_.begin(), begunCandidates_.end(), [this](std::size_t x, std::size_t y) {
    const Candidate& a = candidates_[x];
    const Candidate& b = candidates_[y];
    if (a.pair != b.pair) return a.pair < b.pair;
    if (a.time != b.time) return a.time < b.time;
    return a.distance < b.distance;
  });
  begun_.clear();
  for (std::size_t i = 0; i < begunCandidates_.size(); ++i) {
    const Candidate& candidate = candidates_[begunCandidates_[i]];
    // Equal pairs are neighbours after the sort, with the best meeting first, so later ones are
    // dropped.
    if (i > 0 && candidates_[begunCandidates_[i - 1]].pair == candidate.pair) continue;
    begun_.push_back(MakeContact(candidate));
  }
  std::sort(begun_.begin(), begun_.end(), [](const PhysicsContact& x, const PhysicsContact& y) {
    // Each pair occurs once by now, so the key settles every tie and the order does not depend on
    // the order of Bullet's manifolds.
    return x.time != y.time ? x.time < y.time : x.pair < y.pair;
  });
}

PhysicsContact PhysicsSimulation::MakeContact(const Candidate& candidate) const {
  const PhysicsColliderRecord& a = *candidate.a;
  const PhysicsColliderRecord& b = *candidate.b;
  PhysicsContact contact;
  contact.pair = candidate.pair;
  contact.time = candidate.time;
  contact.solid = candidate.solid;
  contact.a = a.collider;
  contact.b = b.collider;
  contact.serialA = a.serial;
  contact.serialB = b.serial;
  contact.bodyA = a.body ? a.body->rigidbody : nullptr;
  contact.bodyB = b.body ? b.body->rigidbody : nullptr;
  contact.point = ToGlm(candidate.point);
  contact.normalOnA = candidate.normalOnA.fuzzyZero() ? glm::vec3(0.0f) : ToGlm(candidate.normalOnA.normalized());
  // The speed from before the step, because by now the solver has already changed the body's
  // velocity in response to the contact. A collider without a body reports zero.
  contact.velocityA = a.body ? ToGlm(a.body->velocityBefore) : glm::vec3(0.0f);
  contact.velocityB = b.body ? ToGlm(b.body->velocityBefore) : glm::vec3(0.0f);
  return contact;
}

// ---- queries --------------------------------------------------------------------

std::optional<RaycastHit> PhysicsSimulation::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                     std::uint32_t layerMask) {
  Flush();
  RefreshRestingBounds();
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return std::nullopt;
  direction /= length;
  // Unlimited rays end where the world's content ends, so the hit fraction keeps its
  // precision.
  btVector3 low, high;
  broadphase_->getBroadphaseAabb(low, high);
  const btVector3 start = ToBt(origin);
  low.setMin(start);
  high.setMax(start);
  const float reach = (high - low).length() + 1.0f;
  const float distance = std::min(maxDistance, reach);
  const glm::vec3 end = origin + direction * distance;
  RayCallback callback(*this, layerMask);
  broadphase_->LimitQueries(layerMask);
  world_->rayTest(start, ToBt(end), callback);
  broadphase_->LimitQueries(LayerMask::kAll);
  if (!callback.hit) return std::nullopt;
  RaycastHit hit;
  hit.distance = callback.m_closestHitFraction * distance;
  hit.point = origin + direction * hit.distance;
  hit.normal = callback.normal.fuzzyZero() ? -direction : ToGlm(callback.normal.normalized());
  hit.collider = callback.hit->collider;
  return hit;
}

}  // namespace ck
