/*
 * Stores each pose relative to the parent and works out world values on request by recursing up
 * the parent chain, so moving a parent needs no rewrite of its children's fields. World setters
 * convert back through the parent's current pose before storing, and pose changes are reported
 * through Moved.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/quaternion.h"
#include "platform/core/game_object.h"

namespace ck {

glm::vec3 Transform::LocalEulerAngles() const { return Quaternion::ToEuler(localRotation_); }

void Transform::LocalEulerAngles(glm::vec3 degrees) {
  localRotation_ = Quaternion::Euler(degrees);
  Moved();
}

glm::mat4 Transform::LocalToWorld() const {
  // Applied right to left: scale, rotation, then offset. With scale 2, no rotation and position
  // (5,0,0), the local point (1,0,0) lands at (7,0,0) in the parent's space.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::Position(glm::vec3 position) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  Moved();
}

glm::quat Transform::Rotation() const {
  return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

void Transform::Rotation(glm::quat rotation) {
  rotation = glm::normalize(rotation);
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : rotation;
  Moved();
}

glm::vec3 Transform::EulerAngles() const { return Quaternion::ToEuler(Rotation()); }

void Transform::EulerAngles(glm::vec3 degrees) { Rotation(Quaternion::Euler(degrees)); }

// Multiplies axis by axis and ignores rotations between the levels, so it can't express the skew
// of a turned child under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  Position(position);
  Rotation(rotation);
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
  const glm::quat turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world branch multiplies on
    // the left.
    localRotation_ = glm::normalize(localRotation_ * turn);
    Moved();
  } else {
    Rotation(turn * Rotation());
  }
}

void Transform::Translate(glm::vec3 offset, Space relativeTo) {
  // A Self offset is rotated but not scaled, so its length is in world units.
  Position(Position() + (relativeTo == Space::Self ? Rotation() * offset : offset));
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
  Rotation(Quaternion::LookRotation(worldPoint - Position(), worldUp));
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
  return glm::vec3(LocalToWorld() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(worldPoint, 1.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  // Refusing itself and its descendants keeps the hierarchy free of cycles, which would make the
  // parent walks endless.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before relinking, since both depend on the old parent. Scale is not preserved.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  // The old ancestors must be reached before parent_ changes; the new ones are counted after.
  for (Transform* node = parent_; node; node = node->parent_) ++node->hierarchyVersion_;
  Moved();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  for (Transform* node = parent_; node; node = node->parent_) ++node->hierarchyVersion_;
  Moved();
  if (keepWorldPose) SetPositionAndRotation(position, rotation);
  owner_->RefreshActivation();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this node, so a transform counts as its own child.
  for (const Transform* node = this; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

}  // namespace ck
