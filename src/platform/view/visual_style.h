#pragma once

#include <glm/glm.hpp>

#include "platform/base/color.h"
#include "platform/core/behaviour.h"

namespace ck {

// The ways the window knows to draw a world object.
enum class VisualShape {
  Solid,        // its own solid colliders, as they are
  Box,          // a box of Size, centred on the object and turned with it
  StickFigure,  // a figure standing in its upright capsule, posed by its animator
  Keep,         // a fortified wall filling its box volume
  StuckArrow,   // an arrow in the body of the figure it is a child of, drawn with the figure
  Ball,         // a ball of diameter Size.x, centred on the object
  Cylinder,     // a round bar along the object's z, Size.x by Size.y across and Size.z long
  Arrow,        // a bolt along the object's z, Size.z long: shaft, head, fletching, and a streak while it flies
  Bolt,         // a jagged lightning streak Size.y tall, centred on the object
  Crossbow,     // a crossbow aiming along the object's +z, Size.z long, posed by the animator on it or its parent
  GunMount,     // a machine gun's housing of Size on its pivot
  GunBarrels,   // six barrels round the object's z on their drum, Size.x across, reaching Size.z ahead
  Tower,        // a square stone tower of Size centred on the object
  Log,          // a log along the object's z, Size.x by Size.y across and Size.z long
  Mine,         // a mine lying on the ground, Size.x across
  Glow,         // a glowing ball of diameter Size.x
  Ground,       // the battlefield's ground: its solid box is the flat field, meadows and hills lie around
  Road,         // a road Size.x long and Size.z wide on the ground, going on past its -x end out of sight
};

// How an object looks in the world: the scene's assembly sets it, the renderer draws the
// object from it alone. Objects without one are not scenery the game placed; the renderer
// shows their solid colliders in a colour that stands out, so a missing style is seen.
class VisualStyle : public Behaviour<VisualStyle> {
 public:
  VisualShape Shape() const { return shape_; }
  void Shape(VisualShape shape) { shape_ = shape; }
  ck::Color Color() const { return color_; }
  void Color(ck::Color color) { color_ = color; }
  glm::vec3 Size() const { return size_; }
  void Size(glm::vec3 size) { size_ = size; }

 private:
  VisualShape shape_ = VisualShape::Solid;
  ck::Color color_ = ck::Color::White();
  glm::vec3 size_{1.0f};
};

}  // namespace ck
