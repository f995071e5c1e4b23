#pragma once

#include <glm/glm.hpp>

#include "platform/base/bounds.h"
#include "platform/core/component.h"

namespace ck {

class PhysicsWorld;
class Rigidbody;
struct PhysicsColliderRecord;

// A volume of an object in the physics world: solid (it collides) or a trigger (it only
// reports overlaps). It follows the object's transform and scale, and belongs to the
// Rigidbody on its object or its nearest ancestor, if any; without one it stays put
// unless its transform is moved. It takes part while its object is shown and it is
// enabled. See docs/architecture.md ("Physics") for when contacts are reported.
class Collider : public Component {
 public:
  // What a concrete collider looks like, in its object's local space (before scale).
  struct Shape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule, end to end
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
  };

  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void IsTrigger(bool trigger);

  // The Rigidbody that moves this collider: on its object or the nearest ancestor.
  Rigidbody* AttachedRigidbody() const;
  // The world-space box around the volume.
  ck::Bounds Bounds() const;

  virtual Shape LocalShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  // A copy has the same fields and starts outside the physics world.
  Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}
  // Likewise for a recopy (Component::Recopy): called outside the world only.
  Collider& operator=(const Collider& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    isTrigger_ = other.isTrigger_;
    return *this;
  }
  // Concrete colliders call this when a field of their shape changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class PhysicsSimulation;

  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;            // set while in the world
  PhysicsColliderRecord* record_ = nullptr;  // the world's side of it
};

}  // namespace ck
