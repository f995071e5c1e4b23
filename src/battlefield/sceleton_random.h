#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;

// Data for varying an enemy's look: skinned meshes and materials. No behaviour of its own.
class SceletonRandom : public Behaviour<SceletonRandom> {
 public:
  static constexpr std::size_t kRoom = 50;

  SceletonRandom();

  std::vector<Ref<GameObject>> skinnedMeshes;
  std::vector<std::string> materials;
};

}  // namespace ck
