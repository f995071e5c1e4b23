/*
 * Centres a row of widgets on its object by measuring the total width first, then placing each
 * from the left edge.
 */
#include "platform/ui/horizontal_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_rect.h"

namespace ck {

// Two walks over the children (their width, then their places), so arranging collects nothing.
void HorizontalLayout::Arrange() {
  const auto shownRect = [](Transform* child) -> UiRect* {
    GameObject& object = child->gameObject();
    return object.ActiveSelf() ? object.GetComponent<UiRect>() : nullptr;
  };
  float width = 0.0f;
  int shown = 0;
  for (Transform* child : transform().Children()) {
    if (UiRect* rect = shownRect(child)) {
      width += rect->Size().x;
      ++shown;
    }
  }
  if (shown == 0) return;
  width += spacing_ * static_cast<float>(shown - 1);
  // Widths 100 and 200 with spacing 40 make 340, so left starts at -170 and the positions are -120
  // and 70.
  float left = -width / 2.0f;
  for (Transform* child : transform().Children()) {
    UiRect* rect = shownRect(child);
    if (!rect) continue;
    const float size = rect->Size().x;
    rect->Anchor({0.5f, 0.5f});
    // Only x is arranged; the child keeps its own y.
    rect->AnchoredPosition({left + size / 2.0f, rect->AnchoredPosition().y});
    left += size + spacing_;
  }
}

}  // namespace ck
