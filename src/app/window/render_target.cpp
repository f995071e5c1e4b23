/*
 * Draws a frame into an offscreen framebuffer, then puts it on the window with one textured
 * triangle. Begin settles the size and sample count, rebuilds the GPU objects through Make if
 * either differs, and leaves the framebuffer bound for the caller. Present follows it in the same
 * frame: it resolves any samples into the texture and draws that texture to the window's
 * framebuffer. Make and Release keep the reported texture memory in step with what is allocated.
 */
#include "app/window/render_target.h"

#include "app/window/gl_api.h"

#include "app/window/gl_draw.h"
#include "app/window/gpu_memory.h"
#include "platform/base/log.h"

namespace ck {

namespace {

// Builds one triangle from the vertex number alone: vertices 0, 1 and 2 land at (-1,-1), (3,-1)
// and (-1,3). It overhangs the window, and clipping leaves v_uv running from 0 to 1 across the
// visible part.
constexpr const char* kVertex = R"(
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  v_uv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Fast approximate anti-aliasing, reduced: where the luminance of the neighbours says an
// edge runs through a pixel, it is blended along that edge.
constexpr const char* kFragment = R"(
in vec2 v_uv;
uniform sampler2D u_picture;
uniform vec2 u_texel;
uniform float u_smooth;
layout(location = 0) out vec4 o_color;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 centre = texture(u_picture, v_uv).rgb;
  if (u_smooth < 0.5) {
    o_color = vec4(centre, 1.0);
    return;
  }
  vec3 nw = texture(u_picture, v_uv + vec2(-1.0, 1.0) * u_texel).rgb;
  vec3 ne = texture(u_picture, v_uv + vec2(1.0, 1.0) * u_texel).rgb;
  vec3 sw = texture(u_picture, v_uv + vec2(-1.0, -1.0) * u_texel).rgb;
  vec3 se = texture(u_picture, v_uv + vec2(1.0, -1.0) * u_texel).rgb;
  float lnw = Luma(nw), lne = Luma(ne), lsw = Luma(sw), lse = Luma(se), lm = Luma(centre);
  float lowest = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float highest = max(lm, max(max(lnw, lne), max(lsw, lse)));
  vec2 along = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
  along = clamp(along * scale, vec2(-8.0), vec2(8.0)) * u_texel;
  vec3 near = 0.5 * (texture(u_picture, v_uv + along * (1.0 / 3.0 - 0.5)).rgb +
                     texture(u_picture, v_uv + along * (2.0 / 3.0 - 0.5)).rgb);
  vec3 far = near * 0.5 + 0.25 * (texture(u_picture, v_uv - along * 0.5).rgb +
                                  texture(u_picture, v_uv + along * 0.5).rgb);
  float lfar = Luma(far);
  o_color = vec4((lfar < lowest || lfar > highest) ? near : far, 1.0);
}
)";

}  // namespace

RenderTarget::RenderTarget() : present_("present", kVertex, kFragment) {
  textureUniform_ = present_.Uniform("u_picture");
  texelUniform_ = present_.Uniform("u_texel");
  smoothUniform_ = present_.Uniform("u_smooth");
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
  // Holds no attributes, but a core profile context refuses to draw without a vertex array bound.
  glGenVertexArrays(1, &vertexArray_);
}

RenderTarget::~RenderTarget() {
  Release();
  glDeleteVertexArrays(1, &vertexArray_);
}

void RenderTarget::Begin(glm::ivec2 size, int samples) {
  // A side of zero pixels, as a minimised window can give, would leave the framebuffer incomplete.
  size = glm::max(size, glm::ivec2(1));
  // With a limit of 4, a request for 8 becomes 4, and a request for 1 or less becomes 0. A limit
  // of 1 can still yield 1 here, which the next line also treats as no multisampling.
  samples = samples > 1 ? std::min(samples, maxSamples_) : 0;
  if (samples == 1) samples = 0;
  // samples_ starts at -1, which no request can equal after clamping, so the first Begin builds
  // the picture.
  if (size != size_ || samples != samples_) Make(size, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampled_ : resolved_);
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::Present(glm::ivec2 windowSize) {
  if (samples_ > 0) {
    // The shader samples a plain texture, so the multisampled colour is first averaged into it. A
    // resolving blit needs source and destination rectangles of the same size; scaling to the
    // window is left to the draw below.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowSize.x, windowSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  present_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glUniform1i(textureUniform_, 0);
  glUniform2f(texelUniform_, 1.0f / static_cast<float>(size_.x), 1.0f / static_cast<float>(size_.y));
  // A multisampled picture already has soft edges, so the shader then only copies it.
  glUniform1f(smoothUniform_, samples_ > 0 ? 0.0f : 1.0f);
  glBindVertexArray(vertexArray_);
  GlDraw::Arrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Clearing the depth buffer obeys this mask, so leaving it off would keep old depths in the next
  // frame. Depth testing and blending stay off for whatever is drawn next.
  glDepthMask(GL_TRUE);
}

void RenderTarget::Make(glm::ivec2 size, int samples) {
  Release();
  size_ = size;
  samples_ = samples;
  const long long pixels = static_cast<long long>(size.x) * size.y;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &resolved_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  // Four bytes a pixel for the RGBA8 texture, which exists with or without multisampling.
  bytes_ = pixels * 4;
  if (samples == 0) {
    // Without multisampling the world is drawn straight into the resolved framebuffer, so that one
    // needs the depth buffer.
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bytes_ += pixels * 4;
  } else {
    glGenFramebuffers(1, &multisampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glGenRenderbuffers(1, &msColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    glGenRenderbuffers(1, &msDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    // Each sample counts four bytes of colour and four of depth: 100 by 100 pixels with 4 samples
    // give 40,000 + 320,000 = 360,000 bytes.
    bytes_ += pixels * 8 * samples;
  }
  // Checks the framebuffer bound last, which is the one the world will be drawn into, so it has to
  // come before the unbinding.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Booked even when the framebuffer is incomplete, because the Release inside the retry below
  // subtracts the same bytes_.
  GpuMemory::Add(GpuMemory::Kind::Texture, bytes_);
  if (status != GL_FRAMEBUFFER_COMPLETE && samples > 0) {
    Log::Warning("renderer: no multisampled picture of " + std::to_string(samples) + " samples (status " +
                 std::to_string(status) + "); smoothing edges afterwards instead");
    // Zeroing the limit makes later Begin calls ask for 0 samples, so they match what was built
    // and do not retry each frame. The nested Make cannot recurse again, as it passes 0 samples.
    maxSamples_ = 0;
    Make(size, 0);
  }
}

// Works before anything was made and when called twice: bytes_ is then 0 and so are the names,
// which are cleared at the end so that no name is deleted again.
void RenderTarget::Release() {
  GpuMemory::Add(GpuMemory::Kind::Texture, -bytes_);
  bytes_ = 0;
  if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
  if (resolved_) glDeleteFramebuffers(1, &resolved_);
  if (msColor_) glDeleteRenderbuffers(1, &msColor_);
  if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (texture_) glDeleteTextures(1, &texture_);
  multisampled_ = resolved_ = msColor_ = msDepth_ = depth_ = texture_ = 0;
}

}  // namespace ck
