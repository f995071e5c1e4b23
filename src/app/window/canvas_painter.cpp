#include "app/window/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "app/window/text_painter.h"
#include "app/window/ui_renderer.h"
#include "app/window_model/palette.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {

constexpr const char* kHitState = "Hit";
constexpr Color kTrack{0.0f, 0.0f, 0.0f, 0.45f};

// A button that cannot act is drawn flat grey inside a light frame, with dimmed text: the
// shape and the text tell it apart, not only the colour.
constexpr Color kDisabledFace{0.26f, 0.27f, 0.30f, 0.92f};
constexpr Color kDisabledFrame{0.70f, 0.71f, 0.74f, 0.9f};
constexpr float kDisabledTextAlpha = 0.55f;

bool CannotAct(const GameObject* object) {
  if (!object) return false;
  const Button* button = object->GetComponent<Button>();
  return button && button->Enabled() && !button->Interactable();
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

ScreenRect Scaled(const ScreenRect& rect, float factor) {
  const glm::vec2 centre = rect.Center();
  const glm::vec2 half = rect.Size() * 0.5f * factor;
  return {centre - half, centre + half};
}

// A marker image with an animator (the hit marker) flares while its "Hit" clip plays and
// rests as a faint sight otherwise.
float FlareOf(const GameObject& object, float* scale) {
  const Animator* animator = object.GetComponent<Animator>();
  *scale = 1.0f;
  if (!animator || !animator->Controller()) return 1.0f;
  if (!animator->IsInState(kHitState)) return 0.35f;
  const float progress = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
  *scale = 1.0f + 0.5f * (1.0f - progress);
  return 1.0f;
}

}  // namespace

void CanvasPainter::Paint(const Scene& scene) {
  for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
    for (const GameObject* object : canvas->DrawOrder()) PaintObject(*object);
  }
}

void CanvasPainter::PaintObject(const GameObject& object) {
  const UiRect* rect = object.GetComponent<UiRect>();
  if (!rect) return;
  if (const Image* image = object.GetComponent<Image>(); image && image->Enabled()) PaintImage(*image, *rect);
  if (const Label* label = object.GetComponent<Label>(); label && label->Enabled()) PaintLabel(*label, *rect);
}

void CanvasPainter::PaintImage(const Image& image, const UiRect& rect) {
  const SpriteStyle style = Palette::ForSprite(image.Sprite());
  Color color = Times(style.color, image.Tint());
  ScreenRect box = rect.ScreenRect();
  if (CannotAct(&image.gameObject()) && style.shape == UiShape::Rounded) {
    ui_.Fill(box, Color{kDisabledFace.r, kDisabledFace.g, kDisabledFace.b, kDisabledFace.a * color.a},
             UiShape::Rounded);
    ui_.Fill(box, Color{kDisabledFrame.r, kDisabledFrame.g, kDisabledFrame.b, kDisabledFrame.a * color.a},
             UiShape::Outline);
    return;
  }
  if (style.shape == UiShape::Reticle) {
    float scale = 1.0f;
    color.a *= FlareOf(image.gameObject(), &scale);
    box = Scaled(box, scale);
  }
  const float amount = image.FillAmount();
  // A bar shows its empty part as a dark track, so a bar at 0 is still seen as a bar.
  if (amount < 1.0f && image.FillMethod() != FillMethod::Radial && color.a > 0.0f) {
    ui_.Fill(box, Color{kTrack.r, kTrack.g, kTrack.b, kTrack.a * std::min(color.a * 2.0f, 1.0f)}, style.shape);
  }
  ui_.Fill(box, color, style.shape, image.FillMethod(), amount);
}

void CanvasPainter::PaintLabel(const Label& label, const UiRect& rect) {
  const float pixelSize = label.FontSize() * std::abs(label.transform().LossyScale().y);
  const Transform* parent = label.transform().Parent();
  const float alpha = parent && CannotAct(&parent->gameObject()) ? kDisabledTextAlpha : 1.0f;
  text_.Draw(label.Runs(), pixelSize, rect.ScreenRect(), label.Alignment(), alpha);
}

}  // namespace ck
