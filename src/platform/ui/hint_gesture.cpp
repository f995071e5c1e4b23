#include "platform/ui/hint_gesture.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kPressDepth = 0.8f;  // the hand's scale at the bottom of a press
}  // namespace

void HintGesture::OnEnable() { _startedAt = Time().unscaledTime; }

void HintGesture::Update() {
  UiRect* rect = gameObject().GetComponent<UiRect>();
  if (!rect || period <= 0.0f) return;
  const float phase = static_cast<float>(std::fmod((Time().unscaledTime - _startedAt).value, double(period)) / period);
  const float wave = 0.5f - 0.5f * std::cos(2.0f * kPi * phase);  // 0 → 1 → 0, eased at both ends
  if (kind == Kind::Slide) {
    Place(*rect, from + (to - from) * wave);
    return;
  }
  Place(*rect, from);
  transform().LocalScale(glm::vec3(1.0f - (1.0f - kPressDepth) * wave));
}

void HintGesture::Place(UiRect& rect, glm::vec2 position) const {
  if (!target) {
    rect.AnchoredPosition(position);
    return;
  }
  // In the target's own scale, so the hand keeps its place on a panel that pops in.
  const float scale = std::abs(target->transform().LossyScale().x);
  rect.ScreenPosition(target->ScreenRect().Center() + position * scale);
}

}  // namespace ck
