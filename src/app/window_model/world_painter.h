#pragma once

#include <glm/glm.hpp>

namespace ck {

class BoxCollider;
class Collider;
class GameObject;
class ParticleEffect;
class Scene;
class VisualStyle;
class WorldDrawList;

// Turns the scene into the world renderer's draw list: the meadow around the battlefield,
// then every shown object as its VisualStyle says (the ground and the roads, the keep,
// enemies as stick figures). A shown solid collider on an object without a style is drawn
// as its shape in a colour that stands out. Trigger volumes without a style (hit volumes,
// dead zones) are not drawn: they mark places the player never sees.
class WorldPainter {
 public:
  void Paint(const Scene& scene, WorldDrawList& list) const;

 private:
  void PaintScenery(WorldDrawList& list) const;
  void PaintBurst(const ParticleEffect& effect, WorldDrawList& list) const;
  void PaintStyled(const VisualStyle& style, WorldDrawList& list) const;
  void PaintSolids(const GameObject& object, glm::vec4 color, WorldDrawList& list) const;
  void PaintShape(const Collider& collider, glm::vec4 color, WorldDrawList& list) const;
  void PaintBox(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const;
  void PaintArrow(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const;
  void PaintBolt(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const;
  void PaintFlames(const ParticleEffect& effect, WorldDrawList& list) const;
  // False when the object has no upright capsule and animator to pose a figure from.
  // `build` is the style's Size().x: how stout the figure is.
  bool PaintFigure(const GameObject& object, glm::vec4 color, float build, WorldDrawList& list) const;
  void PaintKeep(const BoxCollider& volume, glm::vec4 stone, WorldDrawList& list) const;
};

}  // namespace ck
