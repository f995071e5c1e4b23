#pragma once

#include <glm/glm.hpp>

#include "platform/physics/collider_of.h"

namespace ck {

// A capsule along the local x, y or z axis (`Direction` 0, 1, 2), `Height` from end to
// end (never less than the diameter), centred at `Center` in the object's local space.
class CapsuleCollider : public ColliderOf<CapsuleCollider> {
 public:
  glm::vec3 Center() const { return center_; }
  void Center(glm::vec3 center);
  float Radius() const { return radius_; }
  void Radius(float radius);
  float Height() const { return height_; }
  void Height(float height);
  int Direction() const { return direction_; }
  void Direction(int axis);

  Shape LocalShape() const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace ck
