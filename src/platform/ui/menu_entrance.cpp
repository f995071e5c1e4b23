/*
 * Grows a menu's content to full size in unscaled time and holds the shield up for the guard time,
 * both restarting whenever the object is enabled.
 */
#include "platform/ui/menu_entrance.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void MenuEntrance::OnEnable() {
  _age = Seconds{};
  Show();
}

void MenuEntrance::Update() {
  // Growth ends at 0.25 s, but frames must still count until 0.4 s for the shield to drop.
  if (!Guarding() && _age.value >= kGrowth.value) return;
  _age = Seconds{_age.value + scene().Time().unscaledDeltaTime.value};
  Show();
}

void MenuEntrance::Show() {
  if (shield && shield->ActiveSelf() != Guarding()) shield->SetActive(Guarding());
  if (!content) return;
  const float done = static_cast<float>(std::clamp(_age.value / kGrowth.value, 0.0, 1.0));
  const float eased = 1.0f - (1.0f - done) * (1.0f - done);  // quick, then settling
  const float scale = kStartScale + (1.0f - kStartScale) * eased;
  content->LocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace ck
