#pragma once

#include <glm/glm.hpp>

#include "app/window/gl_shader_program.h"

namespace ck {

// The sky behind the world: hazy pale at the horizon, deepening blue overhead, with a
// glow around the sun and clouds drifting over it. One triangle over the whole view at the
// far plane, drawn after the world, coloured per pixel from the direction it looks in, so
// it follows the camera and any field of view.
class SkyBackdrop {
 public:
  SkyBackdrop();
  ~SkyBackdrop();
  SkyBackdrop(const SkyBackdrop&) = delete;
  SkyBackdrop& operator=(const SkyBackdrop&) = delete;

  bool Usable() const { return program_.Usable(); }
  // `seconds` moves the clouds.
  void Draw(const glm::mat4& viewProjection, glm::vec3 eye, float seconds);

 private:
  GlShaderProgram program_;
  int inverseViewProjection_ = -1;
  int eye_ = -1;
  int sunDirection_ = -1;
  int zenith_ = -1;
  int horizon_ = -1;
  int time_ = -1;
  unsigned int vertexArray_ = 0;  // empty: the corners come from the vertex index
};

}  // namespace ck
