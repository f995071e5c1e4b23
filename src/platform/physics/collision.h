#pragma once

#include <glm/glm.hpp>

namespace ck {

class Collider;
class GameObject;
class Rigidbody;

// A solid contact as one side hears of it: everything is about the other side. The
// other collider may have been removed by an earlier handler; it can still be looked at
// during the handler.
class Collision {
 public:
  Collision(Collider& other, Rigidbody* otherBody, glm::vec3 point, glm::vec3 normal, glm::vec3 relativeVelocity)
      : other_(&other), otherBody_(otherBody), point_(point), normal_(normal), relativeVelocity_(relativeVelocity) {}

  Collider& collider() const { return *other_; }
  GameObject& gameObject() const;
  // The other side's body, or null for a collider that has none.
  Rigidbody* rigidbody() const { return otherBody_; }
  // Where they touch, in world space.
  glm::vec3 Point() const { return point_; }
  // Unit normal at the contact, pointing from the other side toward this one.
  glm::vec3 Normal() const { return normal_; }
  // The other side's velocity minus this side's, as they met.
  glm::vec3 RelativeVelocity() const { return relativeVelocity_; }

 private:
  Collider* other_;
  Rigidbody* otherBody_;
  glm::vec3 point_;
  glm::vec3 normal_;
  glm::vec3 relativeVelocity_;
};

}  // namespace ck
