#pragma once

#include <glm/glm.hpp>

#include "app/window/ad_overlay.h"
#include "app/window/canvas_painter.h"
#include "app/window/text_cache.h"
#include "app/window/text_painter.h"
#include "app/window/ui_renderer.h"
#include "app/window/world_renderer.h"
#include "app/window_model/quality_policy.h"
#include "app/window_model/world_draw_list.h"
#include "app/window_model/world_painter.h"
#include "platform/base/game_time.h"

namespace ck {

class LocalAdMediation;
class Scene;

// Everything one frame draws, in order: the world through the main camera at the quality
// the player chose, the canvases over it, the ad overlay over everything and, when asked
// for, the frame-time readout in a corner. Needs a current OpenGL context for its whole life.
class WindowRenderer {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDisplayFontPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

  // Where the last frames' time went, for the readout (milliseconds, averaged).
  struct FrameTimes {
    double framesPerSecond = 0.0;
    double gameMs = 0.0;   // the scene's step and the built-in player
    double paintMs = 0.0;  // turning the scene into what is drawn (ours, on the CPU)
    double drawMs = 0.0;   // the draw calls and the driver's work on them
  };

  WindowRenderer();

  void Draw(const Scene& scene, const LocalAdMediation& ads, glm::ivec2 drawableSize);
  // Tells Automatic quality how long the last frame took (from one frame's start to the next).
  void FrameTook(Seconds frame, Seconds interval) { quality_.FrameTook(frame, interval); }
  void Times(const FrameTimes& times) { times_ = times; }
  // Milliseconds the last Draw spent painting (before any draw call).
  double LastPaintMs() const { return lastPaintMs_; }

 private:
  void DrawReadout(glm::vec2 screen);

  WorldRenderer worldRenderer_;
  UiRenderer ui_;
  TextCache text_;
  TextPainter textPainter_;
  CanvasPainter canvases_;
  AdOverlay adOverlay_;
  WorldPainter worldPainter_;
  WorldDrawList world_;
  QualityPolicy quality_;
  FrameTimes times_;
  double lastPaintMs_ = 0.0;
};

}  // namespace ck
