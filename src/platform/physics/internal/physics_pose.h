#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/transform.h"

namespace ck {

// Position, rotation and (lossy) scale of an object relative to some ancestor, found in
// one walk up the hierarchy. The physics reads every collider's pose each step, so it
// avoids the matrix products that Transform's world getters make per call.
struct PhysicsPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  bool operator==(const PhysicsPose&) const = default;

  // `inner` expressed in the space that this pose is expressed in.
  PhysicsPose Compose(const PhysicsPose& inner) const {
    return {position + rotation * (scale * inner.position), glm::normalize(rotation * inner.rotation),
            scale * inner.scale};
  }
  glm::vec3 Apply(glm::vec3 point) const { return position + rotation * (scale * point); }

  static PhysicsPose Local(const Transform& node) {
    return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
  }
  // The pose of `node` in the space of `ancestor` (the world when null). `met` tells
  // whether `ancestor` was on the way up; `chain` is a fingerprint of the nodes passed,
  // so a change of parents shows. Inline: the sync asks it of every collider each step.
  static PhysicsPose Relative(const Transform& node, const Transform* ancestor, bool& met, std::size_t& chain) {
    if (&node == ancestor) {
      met = true;
      chain = std::hash<const void*>{}(&node);
      return {};
    }
    PhysicsPose pose = Local(node);
    chain = std::hash<const void*>{}(&node);
    const Transform* parent = node.Parent();
    for (; parent && parent != ancestor; parent = parent->Parent()) {
      pose = Local(*parent).Compose(pose);
      chain = chain * 31 + std::hash<const void*>{}(parent);
    }
    met = parent == ancestor;
    return pose;
  }
};

}  // namespace ck
