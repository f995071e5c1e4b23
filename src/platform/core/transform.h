#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ck {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of an object, relative to its parent.
// Forward is +z, right +x, up +y. Angles are in degrees.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  glm::vec3 LocalPosition() const { return localPosition_; }
  void LocalPosition(glm::vec3 position) {
    localPosition_ = position;
    Moved();
  }
  glm::quat LocalRotation() const { return localRotation_; }
  void LocalRotation(glm::quat rotation) {
    localRotation_ = glm::normalize(rotation);
    Moved();
  }
  glm::vec3 LocalScale() const { return localScale_; }
  void LocalScale(glm::vec3 scale) {
    localScale_ = scale;
    Moved();
  }
  glm::vec3 LocalEulerAngles() const;
  void LocalEulerAngles(glm::vec3 degrees);

  glm::vec3 Position() const;
  void Position(glm::vec3 position);
  glm::quat Rotation() const;
  void Rotation(glm::quat rotation);
  glm::vec3 EulerAngles() const;
  void EulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

  // Turns by Euler angles about the object's own axes (Self) or the world's.
  void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
  void Translate(glm::vec3 offset, Space relativeTo = Space::Self);
  void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = glm::vec3(0, 1, 0));

  glm::mat4 LocalToWorld() const;
  glm::vec3 TransformPoint(glm::vec3 localPoint) const;
  glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
  glm::vec3 TransformDirection(glm::vec3 localDirection) const { return Rotation() * localDirection; }

  Transform* Parent() const { return parent_; }
  // Keeps the world pose unless told otherwise.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t ChildCount() const { return children_.size(); }
  Transform& Child(std::size_t index) const { return *children_[index]; }
  const std::vector<Transform*>& Children() const { return children_; }
  bool IsChildOf(const Transform& ancestor) const;
  // Changes whenever an object joins or leaves the tree below this node (at any depth).
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
  // Changes whenever a node below this one (at any depth) moves, turns, scales or gets
  // another parent, and when this object's or one below's layer changes: what the
  // physics needs to look again at a body's colliders (this node's own moves do not count).
  std::uint32_t ChangesBelow() const { return changesBelow_; }

 private:
  friend class GameObject;
  friend class Scene;

  // This node's pose changed: its ancestors hear of it.
  void Moved() {
    for (Transform* node = parent_; node; node = node->parent_) ++node->changesBelow_;
  }
  void LayerChanged() {
    ++changesBelow_;
    Moved();
  }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t hierarchyVersion_ = 0;
  std::uint32_t changesBelow_ = 0;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace ck
