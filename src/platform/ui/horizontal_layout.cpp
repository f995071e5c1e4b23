/*
 * Places the active children that have a UiRect in a centred row: one pass gathers them and sums
 * their widths, a second sets positions from the left edge. Widths of 100 and 200 with a spacing
 * of 40 total 340, so the row starts at -170 and the positions are -120 and 70.
 */
#include "platform/ui/horizontal_layout.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_rect.h"

namespace ck {

void HorizontalLayout::Arrange() {
  std::vector<UiRect*> shown;
  float width = 0.0f;
  for (Transform* child : transform().Children()) {
    GameObject& object = child->gameObject();
    UiRect* rect = object.GetComponent<UiRect>();
    if (!rect || !object.ActiveSelf()) continue;
    shown.push_back(rect);
    width += rect->Size().x;
  }
  // Also keeps the unsigned size() - 1 below from wrapping around.
  if (shown.empty()) return;
  width += spacing_ * static_cast<float>(shown.size() - 1);
  float left = -width / 2.0f;
  for (UiRect* rect : shown) {
    const float size = rect->Size().x;
    rect->Anchor({0.5f, 0.5f});
    rect->AnchoredPosition({left + size / 2.0f, rect->AnchoredPosition().y});
    left += size + spacing_;
  }
}

}  // namespace ck
