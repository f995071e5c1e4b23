#include "app/window/window_renderer.h"

#include "app/window_model/detail_split.h"
#include "platform/core/scene.h"
#include "platform/services/local_ad_mediation.h"
#include "platform/view/camera.h"

namespace ck {

WindowRenderer::WindowRenderer()
    : text_(kFontPath), textPainter_(ui_, text_), canvases_(ui_, textPainter_), adOverlay_(ui_, textPainter_) {}

void WindowRenderer::Draw(const Scene& scene, const LocalAdMediation& ads, glm::ivec2 drawableSize) {
  worldPainter_.Paint(scene, world_);
  const Camera* camera = Camera::Main(scene);
  if (camera) {
    world_.SplitByDetail(camera->transform().Position(),
                         DetailSplit::PixelsPerUnit(camera->FieldOfView(), static_cast<float>(drawableSize.y)));
  }
  worldRenderer_.Draw(world_, camera, drawableSize);
  ui_.Begin(glm::vec2(drawableSize));
  canvases_.Paint(scene);
  adOverlay_.Paint(ads, glm::vec2(drawableSize));
  text_.EndFrame();
}

}  // namespace ck
