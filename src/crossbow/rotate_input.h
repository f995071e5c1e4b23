#pragma once

#include "platform/core/behaviour.h"

namespace ck {

// Turns its own node, the crossbow, within angle limits: yaw is the node's local Euler y
// angle, pitch its local Euler z angle, both in degrees.
class RotateInput : public Behaviour<RotateInput> {
 public:
  float rotateSpeed = 2.0f;  // degrees per second per unit of input
  float maxX = 0.0f;         // pitch limits
  float minX = 0.0f;
  float maxY = 0.0f;  // yaw limits
  float minY = 0.0f;

  // Degrees one pixel of a drag turns, either axis: the crossbow writes it every frame from
  // the view in use and the sensitivity, so a drag across the whole screen turns about as
  // far as the view shows across, at any frame rate.
  float degreesPerPixel = 0.0f;

  void SetRotateSpeed(float speed) { rotateSpeed = speed; }
  // One frame's worth of input (yy yaw, xx pitch), then levels the node. A step that would
  // carry the angle plus the raw input past its limit is left out whole.
  void RotateBarell(float yy, float xx);
  // Turns by these angles, each stopping at its limit, then levels the node.
  void TurnBy(float yawDegrees, float pitchDegrees);

  // Wraps an angle into [-180, 180).
  static float Normalized(float degrees);
};

}  // namespace ck
