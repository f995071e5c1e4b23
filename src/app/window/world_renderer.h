#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "app/window/gl_shader_program.h"
#include "app/window/instanced_mesh.h"
#include "app/window/render_target.h"
#include "app/window/shadow_map.h"
#include "app/window/sky_backdrop.h"
#include "app/window/terrain_renderer.h"
#include "app/window/world_lighting.h"
#include "app/window_model/world_draw_list.h"

namespace ck {

class Camera;

// Draws the 3D world through a camera into the render target: the sky, the ground, then
// flat-coloured shapes lit by one sun (with the soft shadows of its shadow map) and by the
// sky, fading into haze with distance, then dust and light over them; and puts the picture
// on the window. Round shapes darken toward their outline, so figures stand out from the
// grass. Each shape kind is one instanced draw call per pass (the shadow pass and the lit
// one), whatever the battle holds.
class WorldRenderer {
 public:
  // What the quality setting chooses for a frame.
  struct Quality {
    float resolutionScale = 1.0f;  // of the window's pixels
    int samples = 4;               // per pixel where the context offers them; 0: smoothed afterwards
    int shadowMapSize = ShadowMap::kDefaultSize;
  };

  WorldRenderer();

  bool Usable() const { return program_.Usable(); }
  int MaxSamples() const { return target_.MaxSamples(); }
  // Clears the frame to the sky and draws the list; without a camera only the sky's
  // colour shows. Leaves the window's framebuffer bound for the interface.
  void Draw(const WorldDrawList& list, const Camera* camera, glm::ivec2 drawableSize, const Quality& quality,
            float seconds);

 private:
  void DrawShadows();
  void DrawLit(const glm::mat4& viewProjection, glm::vec3 eye, bool shadows);
  void DrawLight(const glm::mat4& viewProjection, glm::vec3 eye);

  GlShaderProgram program_;
  WorldLighting lighting_;
  int viewProjection_ = -1;
  int outline_ = -1;
  GlShaderProgram glowProgram_;
  WorldLighting glowLighting_;
  int glowViewProjection_ = -1;
  int glowAdditive_ = -1;
  ShadowMap shadows_;
  SkyBackdrop sky_;
  TerrainRenderer terrain_;
  RenderTarget target_;
  std::unique_ptr<InstancedMesh> meshes_[WorldDrawList::kListCount];
};

}  // namespace ck
