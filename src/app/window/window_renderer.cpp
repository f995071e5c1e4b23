/*
 * Draws one frame in two stages: the scene is first painted into the list world_ on the CPU, then
 * the world renderer draws that list and the 2D layers go over it. The quality choice sets the
 * resolution scale, samples and shadow map size, and the time of the first stage is kept for
 * LastPaintMs.
 */
#include "app/window/window_renderer.h"

#include <chrono>
#include <cstdio>

#include "app/window_model/detail_split.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/services/local_ad_mediation.h"
#include "platform/view/camera.h"

namespace ck {

// The painters are built from ui_ and text_, so those two must stay declared before them in the
// class.
WindowRenderer::WindowRenderer()
    : text_(kFontPath, kDisplayFontPath),
      textPainter_(ui_, text_),
      canvases_(ui_, textPainter_),
      adOverlay_(ui_, textPainter_) {}

void WindowRenderer::Draw(const Scene& scene, const LocalAdMediation& ads, glm::ivec2 drawableSize) {
  const auto start = std::chrono::steady_clock::now();
  const Screen* screen = scene.FindSystem<Screen>();
  QualityPolicy::Choice choice = quality_.For(screen ? screen->DrawQuality() : Screen::Quality::High);
  worldPainter_.EffectsShare(choice.effects);
  worldPainter_.Paint(scene, world_);
  const Camera* camera = Camera::Main(scene);
  if (camera) {
    // Detail is judged by the pixels really rendered, so the height is scaled first: 1080 at a
    // scale of 0.5 counts as 540.
    world_.SplitByDetail(camera->transform().Position(),
                         DetailSplit::PixelsPerUnit(camera->FieldOfViewFor(glm::vec2(drawableSize)),
                                                    static_cast<float>(drawableSize.y) * choice.resolutionScale));
  }
  lastPaintMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // With 8 samples asked for and a maximum of 4, 4 are used; a maximum of 1 turns multisampling
  // off with 0.
  if (choice.samples > worldRenderer_.MaxSamples())
    choice.samples = worldRenderer_.MaxSamples() >= 2 ? worldRenderer_.MaxSamples() : 0;
  worldRenderer_.Draw(world_, camera, drawableSize, {choice.resolutionScale, choice.samples, choice.shadowMapSize},
                      static_cast<float>(scene.Time().unscaledTime.value));
  ui_.Begin(glm::vec2(drawableSize));
  canvases_.Paint(scene);
  adOverlay_.Paint(ads, glm::vec2(drawableSize));
  if (screen && screen->ShowsFrameTime()) DrawReadout(glm::vec2(drawableSize));
  text_.EndFrame();
}

// Frames per second and where a frame goes, small in the lower-left corner.
void WindowRenderer::DrawReadout(glm::vec2 screen) {
  char line[96];
  std::snprintf(line, sizeof line, "%.0f fps  game %.1f ms  draw %.1f ms", times_.framesPerSecond,
                times_.gameMs + times_.paintMs, times_.drawMs);
  // Text is 2.4% of the shorter side, about 26 for 1080, and never under 13.
  const float size = std::max(13.0f, std::min(screen.x, screen.y) * 0.024f);
  const ScreenRect box{{size * 0.4f, size * 0.3f}, {size * 0.4f + size * 17.0f, size * 1.7f}};
  ui_.Fill(box, Color{0.0f, 0.0f, 0.0f, 0.55f}, UiShape::Rounded);
  textPainter_.Draw({TextRun{line, Color{0.85f, 1.0f, 0.85f, 1.0f}, false}}, size, box, TextAlignment::Center, 1.0f);
}

}  // namespace ck
