/*
 * Plays a label's rise and fade by counting _left down from duration; reaching zero hides the
 * object until the next Play.
 */
#include "platform/ui/rising_text.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"

namespace ck {

void RisingText::Play(std::string_view text) {
  UiRect* rect = gameObject().GetComponent<UiRect>();
  if (!label || !rect) return;
  // Home is taken once, because a replay in mid-rise would otherwise start from the raised
  // position.
  if (!_homeKnown) {
    _home = rect->AnchoredPosition();
    _homeKnown = true;
  }
  rect->AnchoredPosition(_home);
  label->Text(text);
  _left = duration;
  gameObject().SetActive(true);
}

void RisingText::Update() {
  if (!Playing()) return;
  _left = Seconds{std::max(0.0, _left.value - scene().Time().unscaledDeltaTime.value)};
  const float done = duration.value > 0.0 ? static_cast<float>(1.0 - _left.value / duration.value) : 1.0f;
  if (UiRect* rect = gameObject().GetComponent<UiRect>()) rect->AnchoredPosition(_home + glm::vec2(0.0f, rise * done));
  if (label) {
    Color color = label->Color();
    // Full until done reaches 0.375, then falling: 0.4 at done 0.75.
    color.a = std::clamp(1.6f * (1.0f - done), 0.0f, 1.0f);  // holds, then fades over the last part
    label->Color(color);
  }
  if (!Playing()) gameObject().SetActive(false);
}

}  // namespace ck
