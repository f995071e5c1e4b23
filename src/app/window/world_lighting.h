#pragma once

#include <glm/glm.hpp>

#include "app/window/gl_shader_program.h"

namespace ck {

class ShadowMap;

// The light of the world as the lit shaders share it: the sun (its colour, direction and
// shadow map, read with soft edges), the sky's and the grass's light from above and below,
// and the haze toward the horizon. `kGlsl` is put before a fragment shader's body, which
// then calls Lit(albedo, normal, world) and Fogged(color, world).
class WorldLighting {
 public:
  static constexpr const char* kGlsl = R"(
uniform mat4 u_lightViewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec3 u_fogColor;
uniform float u_fogDensity;
uniform highp sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform float u_shadowsOn;

// The share of the sun that reaches this point: eight compared taps on a disc a few texels
// wide, each blended over its texels by the sampler, so a shadow's edge is soft and a thin
// caster's shadow is a smooth line. The point is lifted along its normal by about a texel
// and a half first, so that a face does not shadow itself in stripes.
float Sunlit(vec3 world, vec3 normal) {
  vec4 light = u_lightViewProjection * vec4(world + normal * (0.05 + 600.0 * u_shadowTexel * 0.15), 1.0);
  vec3 at = light.xyz / light.w * 0.5 + 0.5;
  if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0) return 1.0;
  float reference = at.z - 0.0012;
  float spread = 2.2 * u_shadowTexel;
  float sum = 0.0;
  sum += texture(u_shadowMap, vec3(at.xy + vec2(-0.94, -0.34) * spread, reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(0.94, 0.34) * spread, reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(-0.34, 0.94) * spread, reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(0.34, -0.94) * spread, reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(-0.4, -0.2) * spread, reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(0.4, 0.2) * spread, reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(-0.2, 0.4) * spread, reference));
  sum += texture(u_shadowMap, vec3(at.xy + vec2(0.2, -0.4) * spread, reference));
  return sum * 0.125;
}

vec3 Lit(vec3 albedo, vec3 normal, vec3 world) {
  float direct = max(dot(normal, u_sunDirection), 0.0);
  if (direct > 0.0 && u_shadowsOn > 0.5) direct *= Sunlit(world, normal);
  vec3 ambient = mix(u_groundAmbient, u_skyAmbient, normal.y * 0.5 + 0.5);
  return albedo * (ambient + u_sunColor * direct);
}

float FogAt(vec3 world) {
  float d = length(u_cameraPosition - world) * u_fogDensity;
  return 1.0 - exp(-d * d);
}

vec3 Fogged(vec3 color, vec3 world) { return mix(color, u_fogColor, FogAt(world)); }
)";

  explicit WorldLighting(const GlShaderProgram& program);
  // Sets the uniforms of the program in use; its shadow map on texture unit `unit`.
  void Apply(glm::vec3 eye, const ShadowMap& shadows, bool shadowsOn, int unit) const;

 private:
  int lightViewProjection_ = -1;
  int cameraPosition_ = -1;
  int sunDirection_ = -1;
  int sunColor_ = -1;
  int skyAmbient_ = -1;
  int groundAmbient_ = -1;
  int fogColor_ = -1;
  int fogDensity_ = -1;
  int shadowMap_ = -1;
  int shadowTexel_ = -1;
  int shadowsOn_ = -1;
};

}  // namespace ck
