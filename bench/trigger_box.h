#pragma once

#include <glm/glm.hpp>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"

namespace ck::bench {

// A hit volume as the battle gives an enemy: a tagged trigger box on its own layer, a
// child of the enemy at `at`.
inline GameObject& AddTriggerBox(Scene& scene, GameObject& parent, const char* tag, int layer, glm::vec3 at,
                                 glm::vec3 size) {
  GameObject& volume = scene.CreateObject(tag, &parent.transform());
  volume.Tag(tag);
  volume.Layer(layer);
  volume.transform().LocalPosition(at);
  BoxCollider& box = volume.AddComponent<BoxCollider>();
  box.Size(size);
  box.IsTrigger(true);
  return volume;
}

}  // namespace ck::bench
