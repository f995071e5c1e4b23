#pragma once

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/base/screen_rect.h"

namespace ck {

class LocalAdMediation;
class TextPainter;
class UiRenderer;

// The local ad network's stand-in for a video: while an ad plays, the screen dims under
// "Ad (rewarded)" or "Ad (interstitial)", a ring counts down the seconds left and a close
// button sits in the top-right corner. A rewarded video's button is greyed until the
// video has played to the end.
class AdOverlay {
 public:
  AdOverlay(UiRenderer& ui, TextPainter& text) : ui_(ui), text_(text) {}

  // The close button's square in screen pixels: thumb-sized on a phone, in from the corner.
  static ScreenRect CloseButton(glm::vec2 screenSize) {
    const float side = std::max(64.0f, std::min(screenSize.x, screenSize.y) * 0.11f);
    const float margin = side * 0.35f;
    const glm::vec2 topRight = screenSize - glm::vec2(margin);
    return {topRight - glm::vec2(side), topRight};
  }

  void Paint(const LocalAdMediation& ads, glm::vec2 screenSize);

 private:
  void PaintCloseButton(bool closable, glm::vec2 screenSize);

  UiRenderer& ui_;
  TextPainter& text_;
};

}  // namespace ck
