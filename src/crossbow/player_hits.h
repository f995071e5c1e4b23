#pragma once

#include <glm/glm.hpp>

#include "platform/core/scene_event.h"
#include "platform/core/scene_system.h"

namespace ck {

class Scene;
class Sticman;

// One hit of the player's own: an arrow or fragment from the crossbow entered an enemy's
// head or body. The turrets' arrows and the automatic attacks publish none, so what shows a
// hit (its number, its zone, a puff, a buzz) speaks of the player's aim only.
struct PlayerHit {
  Sticman& enemy;
  glm::vec3 point;  // where the arrow was as it went in
  float damage;     // all the hit took off, a critical's extra included
  bool head;
  bool critical;
  bool killed;  // the hit brought the enemy from alive to dead
};

// Where the crossbow's arrows tell their hits, reached as PlayerHits::Of(scene).
class PlayerHits : public SceneSystem {
 public:
  explicit PlayerHits(Scene& /*scene*/) {}

  static PlayerHits& Of(Scene& scene);

  SceneEventOf<const PlayerHit&> hit;
};

}  // namespace ck
