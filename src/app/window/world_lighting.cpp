/*
 * Hands the sun, ambient light, fog and shadow map to a lit shader program. The constructor looks
 * up the uniform locations once, and Apply then writes the values through them, so an object
 * serves only the program it was built from.
 */
#include "app/window/world_lighting.h"

#include "app/window/gl_api.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/window/shadow_map.h"
#include "app/window_model/sun_light.h"

namespace ck {

WorldLighting::WorldLighting(const GlShaderProgram& program) {
  lightViewProjection_ = program.Uniform("u_lightViewProjection");
  cameraPosition_ = program.Uniform("u_cameraPosition");
  sunDirection_ = program.Uniform("u_sunDirection");
  sunColor_ = program.Uniform("u_sunColor");
  skyAmbient_ = program.Uniform("u_skyAmbient");
  groundAmbient_ = program.Uniform("u_groundAmbient");
  fogColor_ = program.Uniform("u_fogColor");
  fogDensity_ = program.Uniform("u_fogDensity");
  shadowMap_ = program.Uniform("u_shadowMap");
  shadowTexel_ = program.Uniform("u_shadowTexel");
  shadowsOn_ = program.Uniform("u_shadowsOn");
}

// The glUniform calls write to whichever program is current, so the matching one must be in use
// before this runs.
void WorldLighting::Apply(glm::vec3 eye, const ShadowMap& shadows, bool shadowsOn, int unit) const {
  const glm::vec3 sun = SunLight::Direction();
  const glm::vec3 sunColor = SunLight::SunColor();
  const glm::vec3 sky = SunLight::SkyAmbient();
  const glm::vec3 ground = SunLight::GroundAmbient();
  const glm::vec3 fog = SunLight::Horizon();
  // No transpose is needed, as glm stores matrices by column like GL.
  glUniformMatrix4fv(lightViewProjection_, 1, GL_FALSE, glm::value_ptr(shadows.LightViewProjection()));
  glUniform3f(cameraPosition_, eye.x, eye.y, eye.z);
  glUniform3f(sunDirection_, sun.x, sun.y, sun.z);
  glUniform3f(sunColor_, sunColor.r, sunColor.g, sunColor.b);
  glUniform3f(skyAmbient_, sky.r, sky.g, sky.b);
  glUniform3f(groundAmbient_, ground.r, ground.g, ground.b);
  glUniform3f(fogColor_, fog.r, fog.g, fog.b);
  glUniform1f(fogDensity_, SunLight::kFogDensity);
  glUniform1f(shadowTexel_, shadows.Texel());
  glUniform1f(shadowsOn_, shadowsOn ? 1.0f : 0.0f);
  // The sampler holds the number of a texture unit, not a texture, so the shadow map is bound to
  // the same unit below.
  glUniform1i(shadowMap_, unit);
  shadows.Bind(unit);
}

}  // namespace ck
