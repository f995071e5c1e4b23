#pragma once

#include <glm/glm.hpp>

#include "app/window/ad_overlay.h"
#include "app/window/canvas_painter.h"
#include "app/window/text_cache.h"
#include "app/window/text_painter.h"
#include "app/window/ui_renderer.h"
#include "app/window/world_renderer.h"
#include "app/window_model/world_draw_list.h"
#include "app/window_model/world_painter.h"

namespace ck {

class LocalAdMediation;
class Scene;

// Everything one frame draws, in order: the world through the main camera, the canvases
// over it and the ad overlay over everything. Needs a current OpenGL context for its
// whole life.
class WindowRenderer {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  WindowRenderer();

  void Draw(const Scene& scene, const LocalAdMediation& ads, glm::ivec2 drawableSize);

 private:
  WorldRenderer worldRenderer_;
  UiRenderer ui_;
  TextCache text_;
  TextPainter textPainter_;
  CanvasPainter canvases_;
  AdOverlay adOverlay_;
  WorldPainter worldPainter_;
  WorldDrawList world_;
};

}  // namespace ck
