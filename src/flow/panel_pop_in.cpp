/*
 * Opening the panel sets its scale to 0 and chains three tweens, each started by the completion of
 * the one before: to 1.15 in 0.5 seconds, to 0.95 in 0.1 and to 1 in 0.1. The last stage then sets
 * the scale to exactly 1.
 */
#include "flow/panel_pop_in.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace ck {

void PanelPopIn::OnEnable() {
  if (companion) companion->SetActive(true);
  transform().LocalScale(glm::vec3(0.0f));
  // The callback tests this Ref because the panel may be gone when the tween completes.
  Ref<PanelPopIn> self = this;
  Tween::Scale(transform(), 1.15f, 0.5_s).Unscaled().OnComplete([self] {
    if (self) self->a1();
  });
}

// A tween still running goes on; the next opening starts from 0 again.
void PanelPopIn::OnDisable() {
  if (companion) companion->SetActive(false);
}

void PanelPopIn::a1() {
  Ref<PanelPopIn> self = this;
  Tween::Scale(transform(), 0.95f, 0.1_s).Unscaled().OnComplete([self] {
    if (self) self->a2();
  });
}

void PanelPopIn::a2() {
  Ref<PanelPopIn> self = this;
  Tween::Scale(transform(), 1.0f, 0.1_s).Unscaled().OnComplete([self] {
    if (self) self->a3();
  });
}

void PanelPopIn::a3() { transform().LocalScale(glm::vec3(1.0f)); }

}  // namespace ck
