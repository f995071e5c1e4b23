/*
 * Each setter stores its value and reports the change through ShapeChanged; LocalShape returns the
 * fields unscaled.
 */
#include "platform/physics/box_collider.h"

namespace ck {

void BoxCollider::Center(glm::vec3 center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::Size(glm::vec3 size) {
  // A size of (-2, 1, 1) is stored as (2, 1, 1).
  size_ = glm::abs(size);
  ShapeChanged();
}

Collider::Shape BoxCollider::LocalShape() const {
  Shape shape;
  shape.kind = Shape::Kind::Box;
  shape.center = center_;
  shape.size = size_;
  return shape;
}

}  // namespace ck
