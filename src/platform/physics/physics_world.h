#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/scene_system.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_contact.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/raycast_hit.h"

namespace ck {

class Collider;
class Component;
class PhysicsSimulation;
class Rigidbody;
class Scene;

// The scene's physics: steps bodies and colliders (over Bullet) in the scene's fixed
// steps, then tells components of the contacts that began. Reached as
// `scene.System<PhysicsWorld>()`. docs/architecture.md ("Physics") states the rules.
class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 Gravity() const;
  void Gravity(glm::vec3 gravity);

  // The layer collision matrix (layers 0..31): whether objects on the two layers make
  // solid and trigger contacts. Every pair does until told otherwise.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  // Only solid, or only trigger, contacts between the two layers.
  void SetLayerSolidContacts(int layerA, int layerB, bool collide);
  void SetLayerTriggerContacts(int layerA, int layerB, bool collide);
  // Whether the two layers make solid contacts.
  bool LayersCollide(int layerA, int layerB) const;
  bool LayersTrigger(int layerA, int layerB) const;

  // Whether ray casts stop at triggers (they do unless told otherwise).
  bool QueriesHitTriggers() const;
  void QueriesHitTriggers(bool hit);

  // The nearest collider on a layer of `layerMask` that the ray meets within
  // `maxDistance` of `origin`. Sees the world as the last physics step left it, with the
  // colliders that joined or left since.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = LayerMask::kAll);

  std::size_t BodyCount() const;
  std::size_t ColliderCount() const;

  void FixedStep(Seconds step) override;

 private:
  friend class Collider;
  friend class Rigidbody;

  void Join(Collider& collider);
  void Leave(Collider& collider);
  void Changed(Collider& collider);
  void Join(Rigidbody& rigidbody);
  void Leave(Rigidbody& rigidbody);
  void Changed(Rigidbody& rigidbody);

  bool InPlay(const Collider& collider, std::uint32_t serial) const;
  void Deliver(const PhysicsContact& contact);
  void CollectReceivers(const Collider& collider, const Rigidbody* body, std::vector<Component*>& receivers) const;
  static bool ValidPair(int layerA, int layerB);

  PhysicsLayers layers_;
  std::unique_ptr<PhysicsSimulation> simulation_;
  std::vector<PhysicsContact> delivering_;
  std::vector<Component*> receiversA_;
  std::vector<Component*> receiversB_;
  std::vector<char> wasInPlayB_;
};

}  // namespace ck
