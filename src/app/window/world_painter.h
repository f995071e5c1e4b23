#pragma once

#include <glm/glm.hpp>

namespace ck {

class BoxCollider;
class Collider;
class Scene;
class WorldDrawList;

// Turns the scene into the world renderer's draw list: the meadow and the battlefield,
// the two roads, the base as a fortified block, enemies as stick figures, and every other
// shown solid collider as its shape. Trigger volumes (hit volumes, dead zones) are not
// drawn: they mark places the player never sees.
class WorldPainter {
 public:
  static constexpr const char* kBaseName = "Base";

  void Paint(const Scene& scene, WorldDrawList& list) const;

 private:
  void PaintScenery(WorldDrawList& list) const;
  void PaintCollider(const Collider& collider, WorldDrawList& list) const;
  void PaintShape(const Collider& collider, glm::vec4 color, WorldDrawList& list) const;
  // True when the collider is an enemy's capsule, now drawn as a figure.
  bool PaintFigure(const Collider& collider, WorldDrawList& list) const;
  void PaintBase(const BoxCollider& volume, WorldDrawList& list) const;
};

}  // namespace ck
