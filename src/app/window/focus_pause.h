#pragma once

#include "platform/core/scene.h"

namespace ck {

// The game stands still while its window is in the background (focus lost or minimised):
// the time scale goes to 0 and comes back when the window is in front again. A pause the
// game made itself (the end screen, an ad) is left as the game set it.
class FocusPause {
 public:
  explicit FocusPause(Scene& scene) : scene_(scene) {}

  bool Paused() const { return paused_; }

  void Away() {
    if (paused_) return;
    paused_ = true;
    resumeScale_ = scene_.TimeScale();
    scene_.TimeScale(0.0f);
  }

  void Back() {
    if (!paused_) return;
    paused_ = false;
    // Something in the game set its own time scale meanwhile: that one stands.
    if (scene_.TimeScale() == 0.0f) scene_.TimeScale(resumeScale_);
  }

 private:
  Scene& scene_;
  bool paused_ = false;
  float resumeScale_ = 1.0f;
};

}  // namespace ck
