/*
 * Keeps the capsule's dimensions non-negative and its axis valid, reporting each accepted change
 * through ShapeChanged. LocalShape copies the values unscaled, without raising a height that is
 * below the diameter.
 */
#include "platform/physics/capsule_collider.h"

#include <cmath>
#include <string>

#include "platform/base/log.h"

namespace ck {

void CapsuleCollider::Center(glm::vec3 center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::Radius(float radius) {
  radius_ = std::abs(radius);
  ShapeChanged();
}

void CapsuleCollider::Height(float height) {
  height_ = std::abs(height);
  ShapeChanged();
}

void CapsuleCollider::Direction(int axis) {
  // A bad axis leaves the shape as it was and reports no change, so callers can't rely on the new
  // value being taken.
  if (axis < 0 || axis > 2) {
    Log::Warning("capsule direction " + std::to_string(axis) + " is not 0, 1 or 2; kept " + std::to_string(direction_));
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

Collider::Shape CapsuleCollider::LocalShape() const {
  Shape shape;
  shape.kind = Shape::Kind::Capsule;
  shape.center = center_;
  shape.radius = radius_;
  shape.height = height_;
  shape.direction = direction_;
  return shape;
}

}  // namespace ck
