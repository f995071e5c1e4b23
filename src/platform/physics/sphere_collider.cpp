/*
 * Stores a sphere's centre and radius, reports changes through `ShapeChanged`, and describes both
 * in `LocalShape`.
 */
#include "platform/physics/sphere_collider.h"

#include <cmath>

namespace ck {

void SphereCollider::Center(glm::vec3 center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::Radius(float radius) {
  // A negative radius loses its sign: -2 becomes 2.
  radius_ = std::abs(radius);
  ShapeChanged();
}

Collider::Shape SphereCollider::LocalShape() const {
  Shape shape;
  shape.kind = Shape::Kind::Sphere;
  shape.center = center_;
  shape.radius = radius_;
  return shape;
}

}  // namespace ck
