#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/core/behaviour.h"

namespace ck {

enum class FillMethod { Horizontal, Vertical, Radial };

// A picture widget: a sprite by name, tinted, of which the fill amount shows a part
// (from the left, the bottom, or clockwise from the top). A disabled image is not drawn.
class Image : public Behaviour<Image> {
 public:
  const std::string& Sprite() const { return sprite_; }
  void Sprite(std::string sprite) { sprite_ = std::move(sprite); }
  Color Tint() const { return tint_; }
  void Tint(Color tint) { tint_ = tint; }
  float FillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; a value that is not a number (0 / 0 on an empty bar) reads 0.
  void FillAmount(float amount);
  ck::FillMethod FillMethod() const { return fillMethod_; }
  void FillMethod(ck::FillMethod method) { fillMethod_ = method; }
  // Whether the image takes pointer events (and so hides widgets below it from them).
  bool RaycastTarget() const { return raycastTarget_; }
  void RaycastTarget(bool target) { raycastTarget_ = target; }

 private:
  std::string sprite_;
  Color tint_ = Color::White();
  float fillAmount_ = 1.0f;
  ck::FillMethod fillMethod_ = ck::FillMethod::Horizontal;
  bool raycastTarget_ = true;
};

}  // namespace ck
