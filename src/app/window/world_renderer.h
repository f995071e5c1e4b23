#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "app/window/gl_shader_program.h"
#include "app/window/instanced_mesh.h"
#include "app/window/shadow_map.h"
#include "app/window/sky_backdrop.h"

namespace ck {

class Camera;
class WorldDrawList;

// Draws the 3D world through a camera: the sky, then flat-coloured shapes lit by one sun
// (with the shadows of its shadow map) and by the sky, fading into haze with distance.
// Round shapes darken toward their outline, so figures stand out from the grass. Each
// shape kind is one instanced draw call per pass (the shadow pass and the lit one), the
// round ones one more for their coarse meshes.
class WorldRenderer {
 public:
  WorldRenderer();

  bool Usable() const { return program_.Usable(); }
  // Clears the frame to the sky and draws the list; without a camera only the sky's
  // colour shows.
  void Draw(const WorldDrawList& list, const Camera* camera, glm::ivec2 drawableSize);

 private:
  void DrawShadows();
  void DrawLit(const glm::mat4& viewProjection, glm::vec3 eye, bool shadows);

  GlShaderProgram program_;
  int viewProjection_ = -1;
  int lightViewProjection_ = -1;
  int cameraPosition_ = -1;
  int sunDirection_ = -1;
  int sunColor_ = -1;
  int skyAmbient_ = -1;
  int groundAmbient_ = -1;
  int fogColor_ = -1;
  int fogDensity_ = -1;
  int outline_ = -1;
  int shadowMap_ = -1;
  int shadowTexel_ = -1;
  int shadowsOn_ = -1;
  ShadowMap shadows_;
  SkyBackdrop sky_;
  std::unique_ptr<InstancedMesh> box_;
  std::unique_ptr<InstancedMesh> sphere_;
  std::unique_ptr<InstancedMesh> cylinder_;
  // The round shapes again, coarse, for what shows small (far enemies' joints and limbs).
  std::unique_ptr<InstancedMesh> coarseSphere_;
  std::unique_ptr<InstancedMesh> coarseCylinder_;
};

}  // namespace ck
