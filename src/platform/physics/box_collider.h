#pragma once

#include <glm/glm.hpp>

#include "platform/physics/collider_of.h"

namespace ck {

// A box volume, centred at `Center` in the object's local space.
class BoxCollider : public ColliderOf<BoxCollider> {
 public:
  glm::vec3 Center() const { return center_; }
  void Center(glm::vec3 center);
  glm::vec3 Size() const { return size_; }
  void Size(glm::vec3 size);

  Shape LocalShape() const override;

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace ck
