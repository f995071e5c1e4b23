#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/window_model/scenery.h"

namespace ck {

class BoxCollider;
class Collider;
class GameObject;
class ParticleEffect;
class Scene;
class VisualStyle;
class WorldDrawList;

// Turns the scene into the world renderer's draw list: every shown object as its
// VisualStyle says (the ground and the roads, the keep, the crossbow and the turrets,
// enemies as stick figures, the attacks), the scenery around the field, and the playing
// particle effects as light and dust. A shown solid collider on an object without a style
// is drawn as its shape in a colour that stands out. Trigger volumes without a style (hit
// volumes, dead zones) are not drawn: they mark places the player never sees.
class WorldPainter {
 public:
  void Paint(const Scene& scene, WorldDrawList& list);
  // How much of the effects to draw, 0 to 1 (the quality setting): fewer sparks and puffs.
  void EffectsShare(float share) { effects_ = share; }

 private:
  // When the painter first saw each object (by its handle's slot) in this showing of it.
  struct Seen {
    std::uint32_t generation = 0;
    std::uint32_t activations = 0;
    double since = 0.0;
  };

  void PaintBurst(const ParticleEffect& effect, WorldDrawList& list) const;
  void PaintStyled(const VisualStyle& style, WorldDrawList& list);
  void PaintSolids(const GameObject& object, glm::vec4 color, WorldDrawList& list) const;
  void PaintShape(const Collider& collider, glm::vec4 color, WorldDrawList& list) const;
  void PaintBox(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const;
  void PaintArrow(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const;
  void PaintBolt(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const;
  void PaintFlames(const ParticleEffect& effect, WorldDrawList& list) const;
  void PaintCrossbow(const GameObject& object, float length, WorldDrawList& list) const;
  void PaintGround(const GameObject& object, WorldDrawList& list) const;
  void PaintRoad(const GameObject& object, glm::vec3 size, WorldDrawList& list) const;
  // False when the object has no upright capsule and animator to pose a figure from.
  // `build` is the style's Size().x: how stout the figure is.
  bool PaintFigure(const GameObject& object, glm::vec4 color, float build, WorldDrawList& list);
  void PaintKeep(const BoxCollider& volume, glm::vec4 stone, WorldDrawList& list) const;
  // Seconds of game time since the object was first drawn in its present showing.
  double Age(const GameObject& object);
  int Count(int most) const;

  Scenery scenery_;
  std::vector<glm::vec3> arrows_;  // the stuck arrows of the figure being painted
  std::vector<Seen> seen_;
  double time_ = 0.0;
  float effects_ = 1.0f;
};

}  // namespace ck
