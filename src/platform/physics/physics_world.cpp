/*
 * Fronts the physics simulation for a scene and hands the contacts of each step to components.
 * Colliders and rigidbodies enter through Join, which gives them a record in the simulation,
 * report edits through Changed and go out through Leave; a null record means not in the world.
 * FixedStep lets the simulation finish its step and only then passes the gathered contacts one by
 * one to Deliver. Handlers therefore run between steps, not inside one, and Deliver checks anew
 * whether both colliders still count.
 */
#include "platform/physics/physics_world.h"

#include <string>

#include "physics_simulation.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace ck {

// The simulation is built from layers_, so layers_ has to stay declared before simulation_ in the
// class: members are constructed in declaration order and destroyed in reverse.
PhysicsWorld::PhysicsWorld(Scene& /*scene*/) : simulation_(std::make_unique<PhysicsSimulation>(layers_)) {
  delivering_.reserve(512);  // as many as the simulation keeps room for
}

// Defined here because the header only forward-declares PhysicsSimulation, and unique_ptr needs
// the whole type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const { return simulation_->Gravity(); }

void PhysicsWorld::Gravity(glm::vec3 gravity) { simulation_->Gravity(gravity); }

// Guards the layer setters: PhysicsLayers writes its rows at the raw layer number, so 32 or -1
// would land outside the 32-entry arrays. A bad pair is logged and changes nothing.
bool PhysicsWorld::ValidPair(int layerA, int layerB) {
  if (LayerMask::Valid(layerA) && LayerMask::Valid(layerB)) return true;
  Log::Error("layer collision: layers must be 0 to 31, got " + std::to_string(layerA) + " and " +
             std::to_string(layerB));
  return false;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  SetLayerSolidContacts(layerA, layerB, collide);
  SetLayerTriggerContacts(layerA, layerB, collide);
}

void PhysicsWorld::SetLayerSolidContacts(int layerA, int layerB, bool collide) {
  if (ValidPair(layerA, layerB)) layers_.Solid(layerA, layerB, collide);
}

void PhysicsWorld::SetLayerTriggerContacts(int layerA, int layerB, bool collide) {
  if (ValidPair(layerA, layerB)) layers_.Trigger(layerA, layerB, collide);
}

// Unlike the setters, the getters accept a layer outside 0..31 and read it as layer 0, so (40, 3)
// answers for layers 0 and 3.
bool PhysicsWorld::LayersCollide(int layerA, int layerB) const { return layers_.Solid(layerA, layerB); }

bool PhysicsWorld::LayersTrigger(int layerA, int layerB) const { return layers_.Trigger(layerA, layerB); }

bool PhysicsWorld::QueriesHitTriggers() const { return simulation_->queriesHitTriggers; }

void PhysicsWorld::QueriesHitTriggers(bool hit) { simulation_->queriesHitTriggers = hit; }

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t layerMask) {
  return simulation_->Raycast(origin, direction, maxDistance, layerMask);
}

std::size_t PhysicsWorld::BodyCount() const { return simulation_->BodyCount(); }

std::size_t PhysicsWorld::ColliderCount() const { return simulation_->ColliderCount(); }

void PhysicsWorld::Join(Collider& collider) {
  if (collider.record_) return;
  collider.world_ = this;
  collider.record_ = &simulation_->AddCollider(collider);
}

void PhysicsWorld::Leave(Collider& collider) {
  if (!collider.record_) return;
  // The record is needed for the removal, so the pointer is cleared only afterwards; a repeated
  // Leave then finds null and returns.
  simulation_->RemoveCollider(*collider.record_);
  collider.record_ = nullptr;
  collider.world_ = nullptr;
}

void PhysicsWorld::Changed(Collider& collider) {
  if (collider.record_) simulation_->ColliderChanged(*collider.record_);
}

void PhysicsWorld::Join(Rigidbody& rigidbody) {
  if (rigidbody.record_) return;
  rigidbody.world_ = this;
  rigidbody.record_ = &simulation_->AddBody(rigidbody);
}

// Rigidbody calls this from both OnDisable and its destructor, so a second call must do nothing.
void PhysicsWorld::Leave(Rigidbody& rigidbody) {
  if (!rigidbody.record_) return;
  simulation_->RemoveBody(*rigidbody.record_);
  rigidbody.record_ = nullptr;
  rigidbody.world_ = nullptr;
}

void PhysicsWorld::Changed(Rigidbody& rigidbody) {
  if (rigidbody.record_) simulation_->BodyChanged(*rigidbody.record_);
}

void PhysicsWorld::FixedStep(Seconds step) {
  delivering_ = simulation_->Step(static_cast<float>(step.value));
  for (const PhysicsContact& contact : delivering_) Deliver(contact);
}

// A collider that left and joined again since the step has a record but another serial, so the old
// contact does not count for it.
bool PhysicsWorld::InPlay(const Collider& collider, std::uint32_t serial) const {
  return collider.record_ && collider.record_->serial == serial && collider.IsActiveAndEnabled();
}

// The components of the collider's object, then those of its body's object when that is
// another one.
void PhysicsWorld::CollectReceivers(const Collider& collider, const Rigidbody* body,
                                    std::vector<Component*>& receivers) const {
  receivers.clear();
  auto add = [&receivers](const GameObject& object) {
    for (const auto& component : object.Components()) {
      if (component->IsActiveAndEnabled()) receivers.push_back(component.get());
    }
  };
  add(collider.gameObject());
  // A collider on a child of the body's object reaches the parent's components here; comparing
  // addresses keeps a shared object from being listed twice.
  if (body && &body->gameObject() != &collider.gameObject()) add(body->gameObject());
}

// Both sides hear of a contact when both were still in play as its turn came; the second
// side hears it even when the first side's handlers removed, hid or disabled it. Within
// a side, a handler that takes its own side out of play silences the rest of that side.
void PhysicsWorld::Deliver(const PhysicsContact& contact) {
  if (!InPlay(*contact.a, contact.serialA) || !InPlay(*contact.b, contact.serialB)) return;
  // Both lists are fixed before a handler runs, so a component added by a handler does not hear of
  // this contact.
  CollectReceivers(*contact.a, contact.bodyA, receiversA_);
  CollectReceivers(*contact.b, contact.bodyB, receiversB_);
  Collider& a = *contact.a;
  Collider& b = *contact.b;
  // Each side gets the other collider, the normal pointing toward itself and the other's velocity
  // relative to its own. With a moving at (0,-3,0) onto a resting b, onA carries (0,3,0) and onB
  // (0,-3,0).
  Collision onA(b, contact.bodyB, contact.point, contact.normalOnA, contact.velocityB - contact.velocityA);
  Collision onB(a, contact.bodyA, contact.point, -contact.normalOnA, contact.velocityA - contact.velocityB);
  auto call = [&contact](Component& receiver, Collider& other, Collision& collision) {
    if (contact.solid) {
      Scene::Guarded(receiver, "OnCollisionEnter", [&] { receiver.OnCollisionEnter(collision); });
    } else {
      Scene::Guarded(receiver, "OnTriggerEnter", [&] { receiver.OnTriggerEnter(other); });
    }
  };
  for (Component* receiver : receiversA_) {
    if (receiver->IsActiveAndEnabled()) call(*receiver, b, onA);
  }
  wasInPlayB_.clear();
  // Taken after side A's handlers and before side B's, so 0 marks a receiver that was already out
  // of play when side B's turn came.
  for (Component* receiver : receiversB_) wasInPlayB_.push_back(receiver->IsActiveAndEnabled() ? 1 : 0);
  for (std::size_t i = 0; i < receiversB_.size(); ++i) {
    Component& receiver = *receiversB_[i];
    // Only a receiver that went from 1 to out of play during this loop is skipped; one marked 0 is
    // still called.
    if (wasInPlayB_[i] && !receiver.IsActiveAndEnabled()) continue;
    call(receiver, a, onB);
  }
}

}  // namespace ck
