#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/behaviour.h"

namespace ck {

// On a screen taller than wide the object it sits on (a camera) rises and looks further
// down, so the ground fills the height a wide screen gives to the sky: none of it on a
// square screen, all of it on one twice as tall as wide, in proportion between. The wide
// pose is the object's local pose when it starts.
class UprightFraming : public Behaviour<UprightFraming> {
 public:
  glm::vec3 rise{0.0f};  // in the parent's space, at the full upright share
  float tilt = 0.0f;     // degrees further down, at the full upright share

  // How upright a screen of this size is, 0 (square or wider) to 1 (twice as tall as wide).
  static float UprightShare(glm::vec2 screenSize);

  void Start() override;
  void Update() override;
  // Puts the object in its pose for a screen of this size at once.
  void Frame(glm::vec2 screenSize);

 private:
  bool started_ = false;
  glm::vec3 widePosition_{0.0f};
  glm::quat wideRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ck
