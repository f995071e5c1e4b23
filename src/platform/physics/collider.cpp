/*
 * Ties a collider's enabled state to its membership of the scene's PhysicsWorld and works out its
 * world-space bounds. Enabling joins the world, while disabling or destruction leaves it if world_
 * is still set. The bounds and the body search start from the transform and do not consult world_.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "physics_pose.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace ck {

Collider::~Collider() {
  if (world_) world_->Leave(*this);
}

void Collider::OnEnable() { scene().System<PhysicsWorld>().Join(*this); }

void Collider::OnDisable() {
  if (world_) world_->Leave(*this);
}

void Collider::IsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (world_) world_->Changed(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  for (const Transform* node = &transform(); node; node = node->Parent()) {
    for (const auto& component : node->gameObject().Components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      // A disabled body is passed over, so the search goes on to the ancestors.
      if (body && body->Enabled()) return body;
    }
  }
  return nullptr;
}

ck::Bounds Collider::Bounds() const {
  bool met = false;
  std::size_t chain = 0;
  const PhysicsPose pose = PhysicsPose::Relative(transform(), nullptr, met, chain);
  const Shape shape = LocalShape();
  const glm::vec3 scale = glm::abs(pose.scale);
  ck::Bounds bounds;
  bounds.center = pose.Apply(shape.center);
  const glm::mat3 turn = glm::mat3_cast(pose.rotation);
  switch (shape.kind) {
    case Shape::Kind::Box: {
      const glm::vec3 half = shape.size * scale * 0.5f;
      // The columns of turn are the box's rotated axes: a cube of size 2 turned 45 degrees about y
      // reaches about 1.41 along x and z.
      for (int axis = 0; axis < 3; ++axis) {
        bounds.extents[axis] =
            std::abs(turn[0][axis]) * half.x + std::abs(turn[1][axis]) * half.y + std::abs(turn[2][axis]) * half.z;
      }
      break;
    }
    case Shape::Kind::Sphere:
      bounds.extents = glm::vec3(shape.radius * std::max({scale.x, scale.y, scale.z}));
      break;
    case Shape::Kind::Capsule: {
      const int axis = std::clamp(shape.direction, 0, 2);
      const float radius = shape.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      // Half the segment between the cap centres, 0 when the caps meet. Upright and unscaled,
      // radius 0.5 and height 2 give 0.5, so extents (0.5, 1, 0.5).
      const float half = std::max(shape.height * scale[axis] * 0.5f - radius, 0.0f);
      const glm::vec3 along = turn[axis] * half;
      bounds.extents = glm::abs(along) + glm::vec3(radius);
      break;
    }
  }
  return bounds;
}

}  // namespace ck
