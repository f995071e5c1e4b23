#pragma once

#include <glm/glm.hpp>

#include "app/window/gl_shader_program.h"

namespace ck {

// The picture the world is drawn into before it reaches the window: at a share of the
// window's resolution (the quality setting's scale), multisampled where the context offers
// it and the quality asks for it, else smoothed afterwards by a fast approximate
// anti-aliasing pass as it is scaled up onto the window. The interface is then drawn over
// it at the window's own resolution, so text stays sharp whatever the scale.
class RenderTarget {
 public:
  RenderTarget();
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  bool Usable() const { return present_.Usable(); }
  // The most samples the context offers for an offscreen picture (0: none).
  int MaxSamples() const { return maxSamples_; }
  // Binds the offscreen picture of `size` pixels with `samples` samples a pixel (0 for
  // none), made anew when either changes; the caller then draws the world into it.
  void Begin(glm::ivec2 size, int samples);
  // Resolves the samples and draws the picture over the whole window, smoothing its
  // edges when it had no samples of its own.
  void Present(glm::ivec2 windowSize);
  glm::ivec2 Size() const { return size_; }
  int Samples() const { return samples_; }

 private:
  void Make(glm::ivec2 size, int samples);
  void Release();

  GlShaderProgram present_;
  int textureUniform_ = -1;
  int texelUniform_ = -1;
  int smoothUniform_ = -1;
  int maxSamples_ = 0;
  glm::ivec2 size_{0};
  int samples_ = -1;
  long long bytes_ = 0;
  unsigned int multisampled_ = 0;  // framebuffer with multisampled colour and depth (when samples > 0)
  unsigned int msColor_ = 0;
  unsigned int msDepth_ = 0;
  unsigned int resolved_ = 0;  // framebuffer with the texture (and a depth buffer when not multisampled)
  unsigned int texture_ = 0;
  unsigned int depth_ = 0;
  unsigned int vertexArray_ = 0;
};

}  // namespace ck
