#include "app/window/world_renderer.h"

#include "app/window/gl_api.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/window/camera_matrices.h"
#include "app/window/mesh_builder.h"
#include "app/window/palette.h"
#include "app/window/world_draw_list.h"
#include "platform/view/camera.h"

namespace ck {

namespace {

// Kept to what OpenGL ES 3.0 also compiles: explicit attribute locations, no built-in
// matrices, no fixed-function state.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 a_model;
layout(location = 6) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = mat3(transpose(inverse(a_model))) * a_normal;
  v_color = a_color;
  gl_Position = u_viewProjection * world;
}
)";

constexpr const char* kFragment = R"(
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
uniform vec3 u_cameraPosition;
uniform vec3 u_skyColor;
layout(location = 0) out vec4 o_color;
void main() {
  vec3 normal = normalize(v_normal);
  vec3 sun = normalize(vec3(0.45, 1.0, -0.35));
  float direct = max(dot(normal, sun), 0.0);
  float skyward = normal.y * 0.5 + 0.5;
  vec3 ambient = mix(vec3(0.30, 0.28, 0.25), vec3(0.55, 0.60, 0.68), skyward);
  vec3 lit = v_color.rgb * (ambient + vec3(0.62, 0.58, 0.52) * direct);
  float haze = clamp((length(v_world - u_cameraPosition) - 60.0) / 500.0, 0.0, 0.85);
  o_color = vec4(mix(lit, u_skyColor, haze), v_color.a);
}
)";

}  // namespace

WorldRenderer::WorldRenderer() : program_("world", kVertex, kFragment) {
  viewProjection_ = program_.Uniform("u_viewProjection");
  cameraPosition_ = program_.Uniform("u_cameraPosition");
  skyColor_ = program_.Uniform("u_skyColor");
  box_ = std::make_unique<InstancedMesh>(MeshBuilder::Box());
  sphere_ = std::make_unique<InstancedMesh>(MeshBuilder::Sphere());
  cylinder_ = std::make_unique<InstancedMesh>(MeshBuilder::Cylinder());
}

void WorldRenderer::Draw(const WorldDrawList& list, const Camera* camera, glm::ivec2 drawableSize) {
  const glm::vec4 sky = Palette::Sky();
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || !Usable()) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the view's mirror of z reverses the meshes' counter-clockwise faces
  program_.Use();
  const glm::mat4 viewProjection = CameraMatrices::ViewProjection(*camera, glm::vec2(drawableSize));
  const glm::vec3 eye = camera->transform().Position();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3f(cameraPosition_, eye.x, eye.y, eye.z);
  glUniform3f(skyColor_, sky.r, sky.g, sky.b);
  box_->Draw(list.Boxes());
  sphere_->Draw(list.Spheres());
  cylinder_->Draw(list.Cylinders());
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace ck
