#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/screen_rect.h"

namespace ck {

class GameObject;
class Image;
class Label;
class PointerInput;
class Scene;
class Slider;
class TextPainter;
class Transform;
class UiRect;
class UiRenderer;

// Draws the scene's user interface: every shown canvas in drawing order and, within
// each, every shown object's image (its sprite's colour and shape, tinted, cut to its
// fill amount) and then its label. Later objects are drawn on top, as pointer input
// hit-tests them. The look is the same on every screen: panels and buttons lie on soft
// shadows; a button shows when it is held down, when its switch is on and when it cannot
// act; a slider has a knob where its value stands; a card shows artwork of its kind in its
// lower half; and a screen that comes up fades in over 0.2 s.
class CanvasPainter {
 public:
  static constexpr double kTransitionSeconds = 0.2;

  CanvasPainter(UiRenderer& ui, TextPainter& text) : ui_(ui), text_(text) {}

  void Paint(const Scene& scene);

 private:
  // How a screen (a child of a canvas) comes up: since when it shows, in real time.
  struct Shown {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::uint32_t activations = 0;
    double since = 0.0;
  };
  // How everything on the screen being painted is drawn while it comes up.
  struct Appearance {
    float alpha = 1.0f;
    float rise = 0.0f;  // pixels still to rise
  };

  void PaintObject(const GameObject& object);
  void PaintImage(const Image& image, const UiRect& rect);
  void PaintButtonFace(const Image& image, ScreenRect box, Color color);
  void PaintCardArt(const Image& card, const ScreenRect& box, float alpha);
  void PaintLabel(const Label& label, const UiRect& rect);
  void PaintKnob();
  void Enter(const GameObject& screen);
  ScreenRect Placed(const ScreenRect& rect) const;

  UiRenderer& ui_;
  TextPainter& text_;
  const PointerInput* pointers_ = nullptr;
  double now_ = 0.0;
  std::vector<Shown> shown_;
  Appearance appearance_;
  // A slider's knob waits until the slider's own children (its fill) are drawn.
  const Slider* knobOf_ = nullptr;
  ScreenRect knobBox_;
  float knobAlpha_ = 1.0f;
};

}  // namespace ck
