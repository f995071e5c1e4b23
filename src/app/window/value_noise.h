#pragma once

namespace ck {

// Smooth value noise in GLSL, a hash blended between grid corners: shared by the sky's
// clouds and the ground's relief, each of which sums its own octaves of Noise(p).
inline constexpr const char* kValueNoiseGlsl = R"(
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
)";

}  // namespace ck
