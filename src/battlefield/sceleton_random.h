#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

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
