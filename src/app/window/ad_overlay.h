#pragma once

#include <glm/glm.hpp>

namespace ck {

class LocalAdMediation;
class TextPainter;
class UiRenderer;

// The local ad network's stand-in for a video: while an ad plays, the screen dims under
// "Ad (rewarded)" or "Ad (interstitial)" and a ring counts down the seconds left.
class AdOverlay {
 public:
  AdOverlay(UiRenderer& ui, TextPainter& text) : ui_(ui), text_(text) {}

  void Paint(const LocalAdMediation& ads, glm::vec2 screenSize);

 private:
  UiRenderer& ui_;
  TextPainter& text_;
};

}  // namespace ck
