#pragma once

#include <glm/glm.hpp>

#include "app/window/gl_shader_program.h"

namespace ck {

// The sun's depth picture of the battlefield, from which the world renderer tells lit
// from shadowed. One square depth texture (what OpenGL ES 3.0 offers, compared in the
// shader through a shadow sampler) spanning the battlefield's box seen along the sun;
// what lies outside the box is always lit.
class ShadowMap {
 public:
  static constexpr int kDefaultSize = 1024;

  explicit ShadowMap(int size = kDefaultSize);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  bool Usable() const { return framebuffer_ != 0 && program_.Usable(); }
  // From world space to the sun's clip space.
  const glm::mat4& LightViewProjection() const { return lightViewProjection_; }
  // The size of one texel at the map's scale, in its texture coordinates.
  float Texel() const { return 1.0f / static_cast<float>(size_); }
  int Size() const { return size_; }
  // Makes the map anew at this many texels a side (the quality setting's choice).
  void Resize(int size);

  // Draws into the map with the depth program from here to End; the caller draws the
  // casters' meshes in between, naming each mesh's extent (MeshBuilder) before it.
  void Begin();
  // A caster thinner than about a texel and a half across two of its axes (an arrow, a
  // barrel) would fall on the map's grid as a broken line of dots: the map draws it that
  // wide, so its shadow is a thin whole line. Flat things (a plate, the ground) stay as they are.
  void CastersOfExtent(glm::vec3 unitExtent);
  void End();
  // Puts the depth texture on this texture unit for the world's shader to read.
  void Bind(int unit) const;

 private:
  static glm::mat4 FitToBattlefield();
  // The world size of the map's coarser texel side.
  float WorldTexel(const glm::mat4& lightViewProjection) const;
  void MakeTexture();
  void Release();

  GlShaderProgram program_;
  int lightViewProjectionUniform_ = -1;
  int unitExtentUniform_ = -1;
  int thinnestUniform_ = -1;
  unsigned int texture_ = 0;
  unsigned int framebuffer_ = 0;
  glm::mat4 lightViewProjection_{1.0f};
  int size_ = kDefaultSize;
};

}  // namespace ck
