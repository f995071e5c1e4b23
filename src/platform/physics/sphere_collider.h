#pragma once

#include <glm/glm.hpp>

#include "platform/physics/collider_of.h"

namespace ck {

// A ball, centred at `Center` in the object's local space. A non-uniform scale takes
// its largest axis.
class SphereCollider : public ColliderOf<SphereCollider> {
 public:
  glm::vec3 Center() const { return center_; }
  void Center(glm::vec3 center);
  float Radius() const { return radius_; }
  void Radius(float radius);

  Shape LocalShape() const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace ck
