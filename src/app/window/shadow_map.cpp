#include "app/window/shadow_map.h"

#include "app/window/gl_api.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "app/window/gpu_memory.h"
#include "app/window_model/sun_light.h"
#include "platform/base/log.h"

namespace ck {

namespace {

// The box the shadows matter in: both roads from their start to behind the keep, the
// keep's towers and turrets, and whatever flies over them.
constexpr glm::vec3 kLitMin{-85.0f, -1.0f, -16.0f};
constexpr glm::vec3 kLitMax{12.0f, 12.0f, 16.0f};

// How many texels across the thinnest caster is drawn.
constexpr float kThinnestTexels = 1.5f;

// A caster thin across two axes is widened along those axes to the thinnest width.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in mat4 a_model;
uniform mat4 u_lightViewProjection;
uniform vec3 u_unitExtent;
uniform float u_thinnest;
void main() {
  vec3 size = u_unitExtent * vec3(length(a_model[0].xyz), length(a_model[1].xyz), length(a_model[2].xyz));
  float middle = size.x + size.y + size.z - min(size.x, min(size.y, size.z)) - max(size.x, max(size.y, size.z));
  vec3 grow = vec3(1.0);
  if (middle < u_thinnest) grow = max(vec3(1.0), u_thinnest / max(size, vec3(1e-6)));
  gl_Position = u_lightViewProjection * (a_model * vec4(a_position * grow, 1.0));
}
)";

// Only depth is written.
constexpr const char* kFragment = R"(
void main() {
}
)";

}  // namespace

ShadowMap::ShadowMap(int size) : program_("shadow", kVertex, kFragment), size_(size) {
  lightViewProjectionUniform_ = program_.Uniform("u_lightViewProjection");
  unitExtentUniform_ = program_.Uniform("u_unitExtent");
  thinnestUniform_ = program_.Uniform("u_thinnest");
  lightViewProjection_ = FitToBattlefield();
  MakeTexture();
}

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Resize(int size) {
  if (size == size_) return;
  Release();
  size_ = size;
  MakeTexture();
}

void ShadowMap::MakeTexture() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  GpuMemory::Add(GpuMemory::Kind::Texture, static_cast<std::ptrdiff_t>(size_) * size_ * 4);
  // Linear filtering of a compared depth texture blends the four nearest results: each
  // tap of the shader is already a small soft edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("renderer: the shadow map's framebuffer is not complete (status " + std::to_string(status) +
               "); the world is drawn without shadows");
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
  }
}

void ShadowMap::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) {
    glDeleteTextures(1, &texture_);
    GpuMemory::Add(GpuMemory::Kind::Texture, -static_cast<std::ptrdiff_t>(size_) * size_ * 4);
  }
  framebuffer_ = 0;
  texture_ = 0;
}

void ShadowMap::Begin() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);  // limbs and boards are thin: both faces cast
  // Pushes the stored depths a little away from the sun, so lit faces do not shadow
  // themselves in stripes.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  program_.Use();
  glUniformMatrix4fv(lightViewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
  glUniform1f(thinnestUniform_, kThinnestTexels * WorldTexel(lightViewProjection_));
}

void ShadowMap::CastersOfExtent(glm::vec3 unitExtent) {
  glUniform3f(unitExtentUniform_, unitExtent.x, unitExtent.y, unitExtent.z);
}

void ShadowMap::End() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture_);
}

// The map's x and y each span 2 clip units over kSize texels; the rows of the matrix scale
// world lengths into them (the view only turns).
float ShadowMap::WorldTexel(const glm::mat4& lightViewProjection) const {
  const glm::vec3 across(lightViewProjection[0][0], lightViewProjection[1][0], lightViewProjection[2][0]);
  const glm::vec3 up(lightViewProjection[0][1], lightViewProjection[1][1], lightViewProjection[2][1]);
  return 2.0f / (static_cast<float>(size_) * std::min(glm::length(across), glm::length(up)));
}

// An orthographic view along the sun that just holds the lit box's eight corners.
glm::mat4 ShadowMap::FitToBattlefield() {
  const glm::vec3 centre = (kLitMin + kLitMax) * 0.5f;
  const glm::vec3 sun = SunLight::Direction();
  const glm::mat4 view = glm::lookAtRH(centre + sun * 100.0f, centre, glm::vec3(0.0f, 1.0f, 0.0f));
  glm::vec3 low(std::numeric_limits<float>::max());
  glm::vec3 high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 world(corner & 1 ? kLitMax.x : kLitMin.x, corner & 2 ? kLitMax.y : kLitMin.y,
                          corner & 4 ? kLitMax.z : kLitMin.z);
    const glm::vec3 seen = glm::vec3(view * glm::vec4(world, 1.0f));
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  // Eye space looks along -z: the nearest corner has the largest z.
  return glm::orthoRH_NO(low.x, high.x, low.y, high.y, -high.z - 1.0f, -low.z + 1.0f) * view;
}

}  // namespace ck
