#include "app/window/world_renderer.h"

#include "app/window/gl_api.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/window_model/camera_matrices.h"
#include "app/window_model/mesh_builder.h"
#include "app/window_model/palette.h"
#include "app/window_model/sun_light.h"
#include "app/window_model/world_draw_list.h"
#include "platform/view/camera.h"

namespace ck {

namespace {

// The coarse round meshes: enough for a ball or rod a dozen pixels across.
constexpr int kCoarseSlices = 8;
constexpr int kCoarseStacks = 5;

constexpr int kShadowUnit = 0;

// Kept to what OpenGL ES 3.0 also compiles: explicit attribute locations, no built-in
// matrices, no fixed-function state, precision named where ES has no default.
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
uniform mat4 u_lightViewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec3 u_fogColor;
uniform float u_fogDensity;
uniform float u_outline;
uniform highp sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform float u_shadowsOn;
layout(location = 0) out vec4 o_color;

// The share of the sun that reaches this point: four compared taps around it, each
// blended over its texels by the sampler. The point is lifted along its normal first so
// that a face does not shadow itself.
float Sunlit(vec3 normal) {
  vec4 light = u_lightViewProjection * vec4(v_world + normal * 0.15, 1.0);
  vec3 at = light.xyz / light.w * 0.5 + 0.5;
  if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0) return 1.0;
  float reference = at.z - 0.0015;
  float spread = 1.2 * u_shadowTexel;
  float sum = texture(u_shadowMap, vec3(at.xy + vec2(-spread, -spread), reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(spread, -spread), reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(-spread, spread), reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(spread, spread), reference));
  return sum * 0.25;
}

void main() {
  vec3 normal = normalize(v_normal);
  float facing = dot(normal, u_sunDirection);
  float direct = max(facing, 0.0);
  if (direct > 0.0 && u_shadowsOn > 0.5) direct *= Sunlit(normal);
  vec3 ambient = mix(u_groundAmbient, u_skyAmbient, normal.y * 0.5 + 0.5);
  vec3 lit = v_color.rgb * (ambient + u_sunColor * direct);
  vec3 toEye = u_cameraPosition - v_world;
  float distance = length(toEye);
  float edge = 1.0 - abs(dot(normal, toEye / max(distance, 0.0001)));
  lit *= 1.0 - u_outline * 0.6 * smoothstep(0.45, 0.95, edge);
  float fog = 1.0 - exp(-(distance * u_fogDensity) * (distance * u_fogDensity));
  o_color = vec4(mix(lit, u_fogColor, fog), v_color.a);
}
)";

}  // namespace

WorldRenderer::WorldRenderer() : program_("world", kVertex, kFragment) {
  viewProjection_ = program_.Uniform("u_viewProjection");
  lightViewProjection_ = program_.Uniform("u_lightViewProjection");
  cameraPosition_ = program_.Uniform("u_cameraPosition");
  sunDirection_ = program_.Uniform("u_sunDirection");
  sunColor_ = program_.Uniform("u_sunColor");
  skyAmbient_ = program_.Uniform("u_skyAmbient");
  groundAmbient_ = program_.Uniform("u_groundAmbient");
  fogColor_ = program_.Uniform("u_fogColor");
  fogDensity_ = program_.Uniform("u_fogDensity");
  outline_ = program_.Uniform("u_outline");
  shadowMap_ = program_.Uniform("u_shadowMap");
  shadowTexel_ = program_.Uniform("u_shadowTexel");
  shadowsOn_ = program_.Uniform("u_shadowsOn");
  box_ = std::make_unique<InstancedMesh>(MeshBuilder::Box());
  sphere_ = std::make_unique<InstancedMesh>(MeshBuilder::Sphere());
  cylinder_ = std::make_unique<InstancedMesh>(MeshBuilder::Cylinder());
  coarseSphere_ = std::make_unique<InstancedMesh>(MeshBuilder::Sphere(kCoarseSlices, kCoarseStacks));
  coarseCylinder_ = std::make_unique<InstancedMesh>(MeshBuilder::Cylinder(kCoarseSlices));
}

void WorldRenderer::Draw(const WorldDrawList& list, const Camera* camera, glm::ivec2 drawableSize) {
  const glm::vec3 horizon = SunLight::Horizon();
  glViewport(0, 0, drawableSize.x, drawableSize.y);
  glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || !Usable()) return;

  const glm::mat4 viewProjection = CameraMatrices::ViewProjection(*camera, glm::vec2(drawableSize));
  const glm::vec3 eye = camera->transform().Position();
  const bool shadows = shadows_.Usable();
  box_->Send(list.Boxes());
  sphere_->Send(list.Spheres());
  cylinder_->Send(list.Cylinders());
  coarseSphere_->Send(list.CoarseSpheres());
  coarseCylinder_->Send(list.CoarseCylinders());
  if (shadows) {
    DrawShadows();
    glViewport(0, 0, drawableSize.x, drawableSize.y);
  }
  sky_.Draw(viewProjection, eye);
  DrawLit(viewProjection, eye, shadows);
}

void WorldRenderer::DrawShadows() {
  shadows_.Begin();
  shadows_.CastersOfExtent(MeshBuilder::kBoxExtent);
  box_->Redraw();
  shadows_.CastersOfExtent(MeshBuilder::kSphereExtent);
  sphere_->Redraw();
  coarseSphere_->Redraw();
  shadows_.CastersOfExtent(MeshBuilder::kCylinderExtent);
  cylinder_->Redraw();
  coarseCylinder_->Redraw();
  shadows_.End();
}

// Draws what the meshes were sent, lit, shadowed where the map says so, and fogged.
void WorldRenderer::DrawLit(const glm::mat4& viewProjection, glm::vec3 eye, bool shadows) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the view's mirror of z reverses the meshes' counter-clockwise faces
  program_.Use();
  const glm::vec3 sun = SunLight::Direction();
  const glm::vec3 sunColor = SunLight::SunColor();
  const glm::vec3 skyAmbient = SunLight::SkyAmbient();
  const glm::vec3 groundAmbient = SunLight::GroundAmbient();
  const glm::vec3 fog = SunLight::Horizon();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(lightViewProjection_, 1, GL_FALSE, glm::value_ptr(shadows_.LightViewProjection()));
  glUniform3f(cameraPosition_, eye.x, eye.y, eye.z);
  glUniform3f(sunDirection_, sun.x, sun.y, sun.z);
  glUniform3f(sunColor_, sunColor.r, sunColor.g, sunColor.b);
  glUniform3f(skyAmbient_, skyAmbient.r, skyAmbient.g, skyAmbient.b);
  glUniform3f(groundAmbient_, groundAmbient.r, groundAmbient.g, groundAmbient.b);
  glUniform3f(fogColor_, fog.r, fog.g, fog.b);
  glUniform1f(fogDensity_, SunLight::kFogDensity);
  glUniform1f(shadowTexel_, ShadowMap::Texel());
  glUniform1f(shadowsOn_, shadows ? 1.0f : 0.0f);
  glUniform1i(shadowMap_, kShadowUnit);
  shadows_.Bind(kShadowUnit);

  glUniform1f(outline_, 0.0f);  // flat faces: a grazing wall or road is no outline
  box_->Redraw();
  glUniform1f(outline_, 1.0f);
  sphere_->Redraw();
  cylinder_->Redraw();
  coarseSphere_->Redraw();
  coarseCylinder_->Redraw();
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace ck
