#pragma once

namespace ck {

class GameObject;
class Image;
class Label;
class Scene;
class TextPainter;
class UiRect;
class UiRenderer;

// Draws the scene's user interface: every shown canvas in drawing order and, within
// each, every shown object's image (its sprite's colour and shape, tinted, cut to its
// fill amount) and then its label. Later objects are drawn on top, as pointer input
// hit-tests them.
class CanvasPainter {
 public:
  CanvasPainter(UiRenderer& ui, TextPainter& text) : ui_(ui), text_(text) {}

  void Paint(const Scene& scene);

 private:
  void PaintObject(const GameObject& object);
  void PaintImage(const Image& image, const UiRect& rect);
  void PaintLabel(const Label& label, const UiRect& rect);

  UiRenderer& ui_;
  TextPainter& text_;
};

}  // namespace ck
