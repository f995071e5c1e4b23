/*
 * Walks from a node up through its parents, composing each local pose onto the result, so one pass
 * gives the relative pose.
 */
#include "physics_pose.h"

#include <functional>

#include "platform/core/transform.h"

namespace ck {

PhysicsPose PhysicsPose::Local(const Transform& node) {
  return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

PhysicsPose PhysicsPose::Relative(const Transform& node, const Transform* ancestor, bool& met, std::size_t& chain) {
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
    // Multiplying by 31 first makes the fingerprint depend on the order of the parents too.
    chain = chain * 31 + std::hash<const void*>{}(parent);
  }
  met = parent == ancestor;
  return pose;
}

}  // namespace ck
