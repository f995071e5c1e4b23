#pragma once

#include <glm/glm.hpp>

#include "app/window/gl_shader_program.h"
#include "app/window_model/sprite_style.h"
#include "platform/base/color.h"
#include "platform/base/screen_rect.h"
#include "platform/ui/image.h"

namespace ck {

// Draws screen-space quads over the world: filled shapes (with an image's fill amount
// and method) and text textures. Positions are screen pixels from the bottom-left corner,
// y up, as the UI models give them, so nothing is flipped here. One small draw call per
// quad with its own uniforms: the UI has a few dozen of them.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Usable() const { return program_.Usable(); }
  // Starts the UI pass over the whole drawable: blending on, depth off.
  void Begin(glm::vec2 screenSize);

  void Fill(const ScreenRect& rect, Color color, UiShape shape = UiShape::Rect);
  // The part of the shape that an image's fill amount shows.
  void Fill(const ScreenRect& rect, Color color, UiShape shape, FillMethod method, float amount);
  // A texture whose top row is the rectangle's top, times the colour.
  void Texture(const ScreenRect& rect, unsigned int texture, Color color);
  // The texture's coverage in one colour: the shadow under text.
  void Silhouette(const ScreenRect& rect, unsigned int texture, Color color);

 private:
  enum class Mode { Flat = 0, Texture = 1, Silhouette = 2 };
  static constexpr int kNoFill = -1;

  void Quad(const ScreenRect& rect, Color color, Mode mode, UiShape shape, int fillMethod, float amount,
            unsigned int texture);

  GlShaderProgram program_;
  int screen_ = -1;
  int rect_ = -1;
  int uv_ = -1;
  int color_ = -1;
  int mode_ = -1;
  int shape_ = -1;
  int fillMethod_ = -1;
  int fill_ = -1;
  int texture_ = -1;
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
};

}  // namespace ck
