/*
 * Lets the system manager decide about resuming and open panels when there is one, and otherwise
 * falls back to a plain rule.
 */
#include "cards/card_panels.h"

#include "flow/system_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void ResumeWhenNoPanel(Scene& scene, const Ref<SystemManager>& system) {
  if (system) {
    system->ContinueTime();
  } else {
    scene.TimeScale(1.0f);
  }
}

bool PanelShown(const Ref<SystemManager>& system, const Ref<GameObject>& fallback) {
  if (system) return system->PanelShown();
  // A null fallback counts as no panel.
  return fallback && fallback->ActiveInHierarchy();
}

}  // namespace ck
