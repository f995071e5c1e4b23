#pragma once

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"

namespace ck {

class Scene;

enum class DepthTextureMode { None, Depth };
enum class RenderPath { Forward, Deferred, VertexLit };

// A perspective camera looking along its node's forward axis (+z), up along its up axis.
// The renderer draws through the main camera; game code projects points with it.
class Camera : public Behaviour<Camera> {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Vertical field of view in degrees, kept within [1, 179].
  float FieldOfView() const { return fieldOfView_; }
  void FieldOfView(float degrees);
  // The narrowest horizontal field of view in degrees (0: none). On a screen too narrow
  // for it at FieldOfView (a phone held upright), the vertical field widens until the
  // width shows that much, so both sides of the battlefield stay in sight.
  float MinHorizontalFieldOfView() const { return minHorizontalFieldOfView_; }
  void MinHorizontalFieldOfView(float degrees);
  // The vertical field of view in degrees that a screen of this size shows.
  float FieldOfViewFor(glm::vec2 screenSize) const;
  float NearClip() const { return nearClip_; }
  void NearClip(float distance);
  float FarClip() const { return farClip_; }
  void FarClip(float distance);
  // Whether the renderer also keeps a depth texture for effects that read scene depth.
  DepthTextureMode DepthTexture() const { return depthTexture_; }
  void DepthTexture(DepthTextureMode mode) { depthTexture_ = mode; }
  ck::RenderPath RenderingPath() const { return renderingPath_; }
  void RenderingPath(ck::RenderPath path) { renderingPath_ = path; }

  // The screen position in pixels (bottom-left origin) of a world point for a screen of
  // the given size; z is the point's distance in front of the camera (negative behind).
  glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;
  // The same for the scene's screen (see Screen).
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

  // The first shown, enabled camera whose object is tagged "MainCamera", or null.
  static Camera* Main(const Scene& scene);

 private:
  float fieldOfView_ = 60.0f;
  float minHorizontalFieldOfView_ = 0.0f;
  float nearClip_ = 0.3f;
  float farClip_ = 1000.0f;
  DepthTextureMode depthTexture_ = DepthTextureMode::None;
  ck::RenderPath renderingPath_ = ck::RenderPath::Forward;
};

}  // namespace ck
