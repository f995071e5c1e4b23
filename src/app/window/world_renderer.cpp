#include "app/window/world_renderer.h"

#include "app/window/gl_api.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "app/window_model/camera_matrices.h"
#include "app/window_model/mesh_builder.h"
#include "app/window_model/sun_light.h"
#include "platform/view/camera.h"

namespace ck {

namespace {

// The coarse round meshes: enough for a ball or rod a dozen pixels across.
constexpr int kCoarseSlices = 8;
constexpr int kCoarseStacks = 5;

// Used both for the sampler uniform and for binding the map in DrawLit; the two must name the same
// unit, or the shader would compare against another texture.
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

// An instance whose alpha is below 1 is partly there: a 4 x 4 pattern of its pixels is
// left out, finer than the eye tells apart once multisampled or smoothed.
constexpr const char* kFragment = R"(
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
uniform float u_outline;
layout(location = 0) out vec4 o_color;
const float kPattern[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
void main() {
  if (v_color.a < 0.999) {
    ivec2 cell = ivec2(mod(gl_FragCoord.xy, 4.0));
    if (v_color.a * 16.0 <= kPattern[cell.x + cell.y * 4] + 0.5) discard;
  }
  vec3 normal = normalize(v_normal);
  vec3 lit = Lit(v_color.rgb, normal, v_world);
  vec3 toEye = u_cameraPosition - v_world;
  float edge = 1.0 - abs(dot(normal, normalize(toEye)));
  lit *= 1.0 - u_outline * 0.6 * smoothstep(0.45, 0.95, edge);
  o_color = vec4(Fogged(lit, v_world), 1.0);
}
)";

// Light and dust: bright toward the middle of a shape and fading to nothing at its
// outline, so a ball reads as a soft glow and a rod as a streak. Light adds itself to what
// is behind; dust is lit by the sky and veils what is behind.
constexpr const char* kGlowFragment = R"(
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
uniform float u_additive;
layout(location = 0) out vec4 o_color;
void main() {
  vec3 normal = normalize(v_normal);
  vec3 toEye = normalize(u_cameraPosition - v_world);
  float facing = abs(dot(normal, toEye));
  float fog = FogAt(v_world);
  if (u_additive > 0.5) {
    float strength = v_color.a * facing * facing * (1.0 - fog);
    o_color = vec4(v_color.rgb * strength, 1.0);
  } else {
    vec3 lit = v_color.rgb * (u_skyAmbient + u_sunColor * 0.7);
    o_color = vec4(mix(lit, u_fogColor, fog), v_color.a * facing * facing * facing);
  }
}
)";

std::vector<MeshVertex> MeshFor(int list) {
  switch (list) {
    case WorldDrawList::kBoxes:
      return MeshBuilder::Box();
    case WorldDrawList::kSpheres:
      return MeshBuilder::Sphere();
    case WorldDrawList::kCylinders:
      return MeshBuilder::Cylinder();
    case WorldDrawList::kCones:
      return MeshBuilder::Cone();
    case WorldDrawList::kRocks:
      return MeshBuilder::Rock();
    case WorldDrawList::kCoarseSpheres:
      return MeshBuilder::Sphere(kCoarseSlices, kCoarseStacks);
    case WorldDrawList::kCoarseCylinders:
      return MeshBuilder::Cylinder(kCoarseSlices);
    case WorldDrawList::kGlowSpheres:
    case WorldDrawList::kDust:
      return MeshBuilder::Sphere(10, 6);
    case WorldDrawList::kGlowCylinders:
      return MeshBuilder::Cylinder(8);
    case WorldDrawList::kGlowRings:
      return MeshBuilder::Torus();
    default:
      return {};
  }
}

}  // namespace

WorldRenderer::WorldRenderer()
    : program_("world", kVertex, (std::string(WorldLighting::kGlsl) + kFragment).c_str()),
      lighting_(program_),
      glowProgram_("glow", kVertex, (std::string(WorldLighting::kGlsl) + kGlowFragment).c_str()),
      glowLighting_(glowProgram_) {
  viewProjection_ = program_.Uniform("u_viewProjection");
  outline_ = program_.Uniform("u_outline");
  glowViewProjection_ = glowProgram_.Uniform("u_viewProjection");
  glowAdditive_ = glowProgram_.Uniform("u_additive");
  for (int list = 0; list < WorldDrawList::kListCount; ++list)
    meshes_[list] = std::make_unique<InstancedMesh>(MeshFor(list));
}

void WorldRenderer::Draw(const WorldDrawList& list, const Camera* camera, glm::ivec2 drawableSize,
                         const Quality& quality, float seconds) {
  const glm::vec3 horizon = SunLight::Horizon();
  const glm::ivec2 scaled =
      glm::max(glm::ivec2(glm::vec2(drawableSize) * quality.resolutionScale + 0.5f), glm::ivec2(1));
  if (quality.shadowMapSize > 0) shadows_.Resize(quality.shadowMapSize);
  for (int kind = 0; kind < WorldDrawList::kListCount; ++kind)
    meshes_[kind]->Send(list.Of(static_cast<WorldDrawList::List>(kind)));
  const bool shadows = camera && Usable() && shadows_.Usable() && quality.shadowMapSize > 0;
  if (shadows) DrawShadows();

  target_.Begin(scaled, quality.samples);
  glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera && Usable()) {
    const glm::mat4 viewProjection = CameraMatrices::ViewProjection(*camera, glm::vec2(drawableSize));
    const glm::vec3 eye = camera->transform().Position();
    terrain_.Draw(list, viewProjection, eye, shadows_, shadows, kShadowUnit);
    DrawLit(viewProjection, eye, shadows);
    sky_.Draw(viewProjection, eye, seconds);
    DrawLight(viewProjection, eye);
  }
  target_.Present(drawableSize);
}

void WorldRenderer::DrawShadows() {
  shadows_.Begin();
  const auto cast = [this](WorldDrawList::List kind, glm::vec3 extent) {
    shadows_.CastersOfExtent(extent);
    meshes_[kind]->Redraw();
  };
  cast(WorldDrawList::kBoxes, MeshBuilder::kBoxExtent);
  cast(WorldDrawList::kSpheres, MeshBuilder::kSphereExtent);
  cast(WorldDrawList::kCoarseSpheres, MeshBuilder::kSphereExtent);
  cast(WorldDrawList::kCylinders, MeshBuilder::kCylinderExtent);
  cast(WorldDrawList::kCoarseCylinders, MeshBuilder::kCylinderExtent);
  cast(WorldDrawList::kCones, MeshBuilder::kConeExtent);
  cast(WorldDrawList::kRocks, MeshBuilder::kRockExtent);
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
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  lighting_.Apply(eye, shadows_, shadows, kShadowUnit);
  glUniform1f(outline_, 0.0f);  // flat faces: a grazing wall or road is no outline
  meshes_[WorldDrawList::kBoxes]->Redraw();
  meshes_[WorldDrawList::kCones]->Redraw();
  meshes_[WorldDrawList::kRocks]->Redraw();
  glUniform1f(outline_, 1.0f);
  for (WorldDrawList::List round : {WorldDrawList::kSpheres, WorldDrawList::kCylinders, WorldDrawList::kCoarseSpheres,
                                    WorldDrawList::kCoarseCylinders})
    meshes_[round]->Redraw();
  glDisable(GL_CULL_FACE);
}

// Dust first, then light over it; both test depth and write none, so they sit in the
// world without hiding one another.
void WorldRenderer::DrawLight(const glm::mat4& viewProjection, glm::vec3 eye) {
  if (!glowProgram_.Usable()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glowProgram_.Use();
  glUniformMatrix4fv(glowViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glowLighting_.Apply(eye, shadows_, false, kShadowUnit);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUniform1f(glowAdditive_, 0.0f);
  meshes_[WorldDrawList::kDust]->Redraw();
  glBlendFunc(GL_ONE, GL_ONE);
  glUniform1f(glowAdditive_, 1.0f);
  for (WorldDrawList::List light :
       {WorldDrawList::kGlowSpheres, WorldDrawList::kGlowCylinders, WorldDrawList::kGlowRings})
    meshes_[light]->Redraw();
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace ck
