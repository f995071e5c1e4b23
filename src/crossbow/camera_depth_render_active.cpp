/*
 * Fills in a missing camera in Awake, so that Start can check its rendering path and request depth
 * for forward and vertex-lit ones.
 */
#include "crossbow/camera_depth_render_active.h"

#include "platform/core/game_object.h"
#include "platform/view/camera.h"

namespace ck {

void CameraDepthRenderActive::Awake() {
  if (!camera) camera = gameObject().GetComponent<Camera>();
}

void CameraDepthRenderActive::Start() {
  if (!camera) return;
  const RenderPath path = camera->RenderingPath();
  if (path == RenderPath::Forward || path == RenderPath::VertexLit) camera->DepthTexture(DepthTextureMode::Depth);
}

}  // namespace ck
