#include "app/window/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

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
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle_look.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {

constexpr const char* kHitState = "Hit";
constexpr Color kTrack{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kOnGlow{1.0f, 0.88f, 0.45f, 0.95f};

// A button that cannot act is drawn flat grey inside a light frame, with dimmed text: the
// shape and the text tell it apart, not only the colour.
constexpr Color kDisabledFace{0.26f, 0.27f, 0.30f, 0.92f};
constexpr Color kDisabledFrame{0.70f, 0.71f, 0.74f, 0.9f};
constexpr float kDisabledTextAlpha = 0.55f;
constexpr float kPressedDrop = 2.0f;  // pixels a held button sinks
constexpr float kRisePixels = 14.0f;  // a screen coming up rises this far into place

const Button* ButtonOf(const GameObject* object) {
  if (!object) return nullptr;
  const Button* button = object->GetComponent<Button>();
  return button && button->Enabled() ? button : nullptr;
}

bool CannotAct(const GameObject* object) {
  const Button* button = ButtonOf(object);
  return button && !button->Interactable();
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }
Color Shaded(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

ScreenRect Scaled(const ScreenRect& rect, float factor) {
  const glm::vec2 centre = rect.Center();
  const glm::vec2 half = rect.Size() * 0.5f * factor;
  return {centre - half, centre + half};
}

ScreenRect Moved(const ScreenRect& rect, glm::vec2 by) { return {rect.min + by, rect.max + by}; }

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

bool Below(const Transform& node, const Transform& ancestor) {
  for (const Transform* at = node.Parent(); at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// The first image under the card whose sprite names a card kind's icon.
const Image* KindIcon(const Transform& card) {
  for (const Transform* child : card.Children()) {
    if (!child->gameObject().ActiveSelf()) continue;
    const Image* image = child->gameObject().GetComponent<Image>();
    if (image && std::string_view(image->Sprite()).starts_with("card_")) return image;
    if (const Image* deeper = KindIcon(*child)) return deeper;
  }
  return nullptr;
}

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

void CanvasPainter::Paint(const Scene& scene) {
  pointers_ = scene.FindSystem<PointerInput>();
  now_ = scene.Time().unscaledTime.value;
  for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
    const Transform& root = canvas->transform();
    const Transform* screen = nullptr;
    for (const GameObject* object : canvas->DrawOrder()) {
      // Everything drawn after a screen and below it belongs to it.
      if (object->transform().Parent() == &root) {
        screen = &object->transform();
        Enter(*object);
      } else if (!screen || !Below(object->transform(), *screen)) {
        appearance_ = {};
      }
      if (knobOf_ && !Below(object->transform(), knobOf_->transform())) PaintKnob();
      PaintObject(*object);
    }
    if (knobOf_) PaintKnob();
    appearance_ = {};
  }
}

// A screen that has just come up fades in and rises the last few pixels into place.
void CanvasPainter::Enter(const GameObject& screen) {
  const ObjectHandle handle = screen.Handle();
  auto found = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.slot == handle.slot; });
  if (found == shown_.end()) {
    shown_.push_back({handle.slot, handle.generation, screen.Activations(), now_});
    found = shown_.end() - 1;
  } else if (found->generation != handle.generation || found->activations != screen.Activations()) {
    *found = {handle.slot, handle.generation, screen.Activations(), now_};
  }
  const auto t = static_cast<float>(std::clamp((now_ - found->since) / kTransitionSeconds, 0.0, 1.0));
  appearance_.alpha = EaseOut(t);
  appearance_.rise = kRisePixels * (1.0f - EaseOut(t));
}

ScreenRect CanvasPainter::Placed(const ScreenRect& rect) const { return Moved(rect, {0.0f, -appearance_.rise}); }

void CanvasPainter::PaintObject(const GameObject& object) {
  const UiRect* rect = object.GetComponent<UiRect>();
  if (!rect) return;
  if (const Image* image = object.GetComponent<Image>(); image && image->Enabled()) PaintImage(*image, *rect);
  if (const Label* label = object.GetComponent<Label>(); label && label->Enabled()) PaintLabel(*label, *rect);
  if (const Slider* slider = object.GetComponent<Slider>(); slider && slider->Enabled()) {
    const ScreenRect box = Placed(rect->ScreenRect());
    const float d = box.Size().y * 1.25f;
    const float x = box.min.x + box.Size().x * slider->NormalizedValue();
    knobOf_ = slider;
    knobBox_ = {{x - d * 0.5f, box.Center().y - d * 0.5f}, {x + d * 0.5f, box.Center().y + d * 0.5f}};
    knobAlpha_ = appearance_.alpha * (slider->Interactable() ? 1.0f : 0.5f);
  }
}

void CanvasPainter::PaintKnob() {
  ui_.Fill(Moved(knobBox_, {0.0f, -2.0f}), Faded(kShadow, knobAlpha_), UiShape::Shadow);
  const SpriteStyle knob = Palette::ForSprite("knob");
  ui_.Fill(knobBox_, Faded(knob.color, knobAlpha_), knob.shape);
  knobOf_ = nullptr;
}

void CanvasPainter::PaintImage(const Image& image, const UiRect& rect) {
  const SpriteStyle style = Palette::ForSprite(image.Sprite());
  Color color = Faded(Times(style.color, image.Tint()), appearance_.alpha);
  ScreenRect box = Placed(rect.ScreenRect());
  if (ButtonOf(&image.gameObject()) && style.shape == UiShape::Rounded) {
    PaintButtonFace(image, box, color);
    if (image.Sprite() == "card") PaintCardArt(image, box, appearance_.alpha);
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
  } else if (style.shape == UiShape::Rounded && color.a > 0.5f && box.Size().x < 2000.0f) {
    // A solid panel lies on a soft shadow (a veil over the whole screen does not).
    ui_.Fill(Moved(Scaled(box, 1.0f), {0.0f, -4.0f}), Faded(kShadow, color.a), UiShape::Shadow);
  }
  ui_.Fill(box, color, style.shape, image.FillMethod(), amount);
  if (image.Sprite() == "card") PaintCardArt(image, box, appearance_.alpha);
}

// A button's face: sunk and darker while held, ringed with light while its switch is on,
// flat grey in a light frame while it cannot act.
void CanvasPainter::PaintButtonFace(const Image& image, ScreenRect box, Color color) {
  const Button& button = *ButtonOf(&image.gameObject());
  if (!button.Interactable()) {
    ui_.Fill(box, Color{kDisabledFace.r, kDisabledFace.g, kDisabledFace.b, kDisabledFace.a * color.a},
             UiShape::Rounded);
    ui_.Fill(box, Color{kDisabledFrame.r, kDisabledFrame.g, kDisabledFrame.b, kDisabledFrame.a * color.a},
             UiShape::Outline);
    return;
  }
  const bool held = pointers_ && pointers_->Holds(button);
  const ToggleLook* toggle = image.gameObject().GetComponent<ToggleLook>();
  const bool on = button.IsOn() || (toggle && toggle->ShownOn());
  if (!held) ui_.Fill(Moved(box, {0.0f, -4.0f}), Faded(kShadow, color.a), UiShape::Shadow);
  if (held) box = Moved(Scaled(box, 0.97f), {0.0f, -kPressedDrop});
  Color face = held ? Shaded(color, 0.78f) : color;
  if (on)
    face = Color{std::min(1.0f, face.r * 1.12f + 0.05f), std::min(1.0f, face.g * 1.12f + 0.05f),
                 std::min(1.0f, face.b * 1.1f), face.a};
  ui_.Fill(box, face, UiShape::Rounded);
  if (on) ui_.Fill(Scaled(box, 1.0f), Faded(kOnGlow, color.a), UiShape::Glow);
}

// The lower half of a card: a dark inset window with a glow in the kind's colour, the
// kind's icon large in it and smaller copies scattered about, as a picture of what it does.
void CanvasPainter::PaintCardArt(const Image& card, const ScreenRect& box, float alpha) {
  const Image* icon = KindIcon(card.transform());
  if (!icon) return;
  const SpriteStyle kind = Palette::ForSprite(icon->Sprite());
  const glm::vec2 size = box.Size();
  const float inset = std::min(size.x, size.y) * 0.06f;
  const ScreenRect art{{box.min.x + inset, box.min.y + inset}, {box.max.x - inset, box.min.y + size.y * 0.42f}};
  if (art.Size().y <= 0.0f) return;
  ui_.Fill(art, Color{0.04f, 0.05f, 0.09f, 0.55f * alpha}, UiShape::Rounded);
  const float unit = std::min(art.Size().x, art.Size().y);
  const glm::vec2 centre = art.Center();
  const ScreenRect glow{centre - glm::vec2(unit * 0.62f), centre + glm::vec2(unit * 0.62f)};
  ui_.Fill(glow, Color{kind.color.r, kind.color.g, kind.color.b, 0.22f * alpha}, UiShape::Shadow);
  const ScreenRect big{centre - glm::vec2(unit * 0.36f), centre + glm::vec2(unit * 0.36f)};
  // Faint enough that the card's figures over it stay easy to read.
  ui_.Fill(Moved(big, {unit * 0.03f, -unit * 0.03f}), Color{0.0f, 0.0f, 0.0f, 0.25f * alpha}, kind.shape);
  ui_.Fill(big, Faded(kind.color, 0.55f * alpha), kind.shape);
  static constexpr glm::vec2 kScatter[] = {{-0.36f, 0.22f}, {0.38f, -0.2f}, {-0.3f, -0.28f}, {0.33f, 0.27f}};
  for (const glm::vec2 at : kScatter) {
    const glm::vec2 c = centre + at * glm::vec2(art.Size().x, art.Size().y);
    const ScreenRect small{c - glm::vec2(unit * 0.1f), c + glm::vec2(unit * 0.1f)};
    ui_.Fill(small, Faded(kind.color, 0.25f * alpha), kind.shape);
  }
}

void CanvasPainter::PaintLabel(const Label& label, const UiRect& rect) {
  const float pixelSize = label.FontSize() * std::abs(label.transform().LossyScale().y);
  const Transform* parent = label.transform().Parent();
  float alpha = parent && CannotAct(&parent->gameObject()) ? kDisabledTextAlpha : 1.0f;
  ScreenRect box = Placed(rect.ScreenRect());
  if (parent && ButtonOf(&parent->gameObject()) && pointers_ && pointers_->Holds(*ButtonOf(&parent->gameObject())))
    box = Moved(box, {0.0f, -kPressedDrop});
  // Titles and numbers in the display font, the rest in the body font.
  const bool display = label.FontSize() >= 56.0f || TextPainter::IsNumber(label.Runs());
  text_.Draw(label.Runs(), pixelSize, box, label.Alignment(), alpha * appearance_.alpha, display);
}

}  // namespace ck
