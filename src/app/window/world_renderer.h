#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "app/window/gl_shader_program.h"
#include "app/window/instanced_mesh.h"

namespace ck {

class Camera;
class WorldDrawList;

// Draws the 3D world through a camera: flat-coloured shapes lit by a low sun and the sky,
// with a touch of haze toward the horizon. One instanced draw call per shape kind (and
// per level of detail of the round ones).
class WorldRenderer {
 public:
  WorldRenderer();

  bool Usable() const { return program_.Usable(); }
  // Clears the frame to the sky and draws the list; without a camera only the sky shows.
  void Draw(const WorldDrawList& list, const Camera* camera, glm::ivec2 drawableSize);

 private:
  GlShaderProgram program_;
  int viewProjection_ = -1;
  int cameraPosition_ = -1;
  int skyColor_ = -1;
  std::unique_ptr<InstancedMesh> box_;
  std::unique_ptr<InstancedMesh> sphere_;
  std::unique_ptr<InstancedMesh> cylinder_;
  // The round shapes again, coarse, for what shows small (far enemies' joints and limbs).
  std::unique_ptr<InstancedMesh> coarseSphere_;
  std::unique_ptr<InstancedMesh> coarseCylinder_;
};

}  // namespace ck
