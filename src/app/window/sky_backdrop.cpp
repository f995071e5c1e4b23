/*
 * Colours the pixels the world left uncovered with a computed sky. The constructor builds the
 * program and looks up its uniforms once; Draw then uploads the inverse camera matrix, eye, sun
 * values and time, and draws three vertices without a buffer. It has to run after the world,
 * because it writes no depth of its own, and it sets the depth function and depth writes back
 * before returning.
 */
#include "app/window/sky_backdrop.h"

#include "app/window/gl_api.h"
#include "app/window/gl_draw.h"
#include "app/window/value_noise.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "app/window_model/sun_light.h"

namespace ck {

namespace {

// z and w are both 1, so the divide gives a depth of exactly 1.0, the far plane, which Draw's
// GL_LEQUAL counts on.
constexpr const char* kVertex = R"(
out vec2 v_ndc;
void main() {
  // Three corners that cover the screen: (-1,-1), (3,-1), (-1,3).
  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  v_ndc = corner;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The far-plane point under a pixel is taken back to the world, and subtracting the eye gives the
// look direction. At look.y 0.275 smoothstep gives 0.5 and the root lifts it to about 0.71, so the
// zenith colour takes over soon above the horizon. The added 0.08 keeps the cloud division bounded
// as look.y nears 0.
constexpr const char* kFragment = R"(
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_eye;
uniform vec3 u_sunDirection;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform float u_time;
layout(location = 0) out vec4 o_color;
float Fbm(vec2 p) {
  float sum = 0.0;
  float amplitude = 0.5;
  for (int i = 0; i < 5; ++i) {
    sum += amplitude * Noise(p);
    p = p * 2.1 + vec2(3.1, 1.7);
    amplitude *= 0.5;
  }
  return sum;
}
void main() {
  vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
  vec3 look = normalize(far.xyz / far.w - u_eye);
  float height = smoothstep(0.0, 0.55, look.y);
  vec3 sky = mix(u_horizon, u_zenith, sqrt(height));
  float sun = max(dot(look, u_sunDirection), 0.0);
  sky += vec3(1.0, 0.92, 0.75) * (0.35 * pow(sun, 24.0) + 0.6 * pow(sun, 900.0));
  // Clouds on a high flat layer, drifting slowly, thinning into the haze at the horizon.
  if (look.y > 0.0) {
    vec2 layer = look.xz / (look.y + 0.08) * 1.6 + vec2(u_time * 0.012, u_time * 0.004);
    float cover = Fbm(layer);
    float cloud = smoothstep(0.5, 0.78, cover) * smoothstep(0.0, 0.18, look.y);
    float shade = mix(0.78, 1.0, smoothstep(0.5, 0.9, Fbm(layer * 1.7 + vec2(0.3, 0.1))));
    vec3 white = vec3(1.0, 0.99, 0.97) * shade + vec3(0.25, 0.2, 0.1) * pow(sun, 8.0);
    sky = mix(sky, white, cloud * 0.9);
  }
  o_color = vec4(min(sky, vec3(1.0)), 1.0);
}
)";

}  // namespace

// The noise source goes in front because Fbm calls Noise, and GLSL needs a function declared
// before its use.
SkyBackdrop::SkyBackdrop() : program_("sky", kVertex, (std::string(kValueNoiseGlsl) + kFragment).c_str()) {
  inverseViewProjection_ = program_.Uniform("u_inverseViewProjection");
  eye_ = program_.Uniform("u_eye");
  sunDirection_ = program_.Uniform("u_sunDirection");
  zenith_ = program_.Uniform("u_zenith");
  horizon_ = program_.Uniform("u_horizon");
  time_ = program_.Uniform("u_time");
  glGenVertexArrays(1, &vertexArray_);
}

SkyBackdrop::~SkyBackdrop() { glDeleteVertexArrays(1, &vertexArray_); }

void SkyBackdrop::Draw(const glm::mat4& viewProjection, glm::vec3 eye, float seconds) {
  if (!Usable()) return;
  // Drawn after the world at the far plane: only the pixels nothing covers are coloured,
  // the clouds' noise being the dearest shading of the frame.
  glEnable(GL_DEPTH_TEST);
  // With depth cleared to 1.0, GL_LESS would reject the sky everywhere, as its own depth is 1.0
  // too.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  program_.Use();
  const glm::mat4 inverse = glm::inverse(viewProjection);
  const glm::vec3 sun = SunLight::Direction();
  const glm::vec3 zenith = SunLight::Zenith();
  const glm::vec3 horizon = SunLight::Horizon();
  glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3f(eye_, eye.x, eye.y, eye.z);
  glUniform3f(sunDirection_, sun.x, sun.y, sun.z);
  glUniform3f(zenith_, zenith.r, zenith.g, zenith.b);
  glUniform3f(horizon_, horizon.r, horizon.g, horizon.b);
  glUniform1f(time_, seconds);
  glBindVertexArray(vertexArray_);
  GlDraw::Arrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Back to GL's defaults; with the mask left off, a later depth clear would do nothing.
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}

}  // namespace ck
