#pragma once

#include <algorithm>
#include <glm/glm.hpp>

#include "platform/core/scene_system.h"

namespace ck {

class Scene;

// The size of the window (or phone screen) in pixels, which the app keeps up to date.
// Screen positions count pixels from the bottom-left corner, y up; the app flips the
// window system's y before it hands pointer positions on.
class Screen : public SceneSystem {
 public:
  explicit Screen(Scene& /*scene*/) {}

  glm::vec2 Size() const { return size_; }
  void Size(glm::vec2 size) { size_ = glm::max(size, glm::vec2(1.0f)); }

  // The edges a notch, rounded corners or a home bar cover, in pixels: the interface is
  // laid out inside them (0 where nothing covers the screen, as on a desktop).
  struct Insets {
    glm::vec2 lowerLeft{0.0f};   // the left and bottom edges
    glm::vec2 upperRight{0.0f};  // the right and top edges
    bool operator==(const Insets&) const = default;
  };
  const Insets& SafeInsets() const { return safeInsets_; }
  void SafeInsets(const Insets& insets) {
    safeInsets_ = {glm::clamp(insets.lowerLeft, glm::vec2(0.0f), size_ * 0.25f),
                   glm::clamp(insets.upperRight, glm::vec2(0.0f), size_ * 0.25f)};
  }

  // The most frames per second the app draws (the player's setting); 0 for no cap of its
  // own, the display's refresh (vertical sync) being the limit.
  static constexpr int kMinFrameRateCap = 15;
  static constexpr int kMaxFrameRateCap = 500;
  int FrameRateCap() const { return frameRateCap_; }
  void FrameRateCap(int cap) { frameRateCap_ = cap <= 0 ? 0 : std::clamp(cap, kMinFrameRateCap, kMaxFrameRateCap); }

  // How finely the app draws (the player's setting): Automatic trades resolution for
  // frame time as the frames go.
  enum class Quality { Low, Medium, High, Automatic };
  Quality DrawQuality() const { return quality_; }
  void DrawQuality(Quality quality) { quality_ = quality; }
  // Whether the app shows the frame rate and where a frame's time goes.
  bool ShowsFrameTime() const { return showsFrameTime_; }
  void ShowsFrameTime(bool shows) { showsFrameTime_ = shows; }

 private:
  glm::vec2 size_{1920.0f, 1080.0f};
  Insets safeInsets_;
  int frameRateCap_ = 0;
  Quality quality_ = Quality::Automatic;
  bool showsFrameTime_ = false;
};

}  // namespace ck
