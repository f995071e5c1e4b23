/*
 * Stops and resumes play by setting the scene's time scale to 0 or 1, and passes the other button
 * actions on to the preference store, the money manager or the listed removals.
 */
#include "flow/system_manager.h"

#include "flow/money_manager.h"
#include "platform/services/preference_store.h"

namespace ck {

void SystemManager::PauseTime() {
  scene().TimeScale(0.0f);
  // A paused game may be left for good: what it has stored is made durable now.
  scene().Service<PreferenceStore>().FlushSoon();
}

// Resumes even while a panel is shown, unlike ContinueTime.
void SystemManager::OnTime() { scene().TimeScale(1.0f); }

void SystemManager::ContinueTime() {
  if (!PanelShown()) scene().TimeScale(1.0f);
}

bool SystemManager::PanelShown() const {
  if (Shown(CardsMenu) || Shown(AdBonusMenu)) return true;
  for (const Ref<GameObject>& panel : otherPanels) {
    if (Shown(panel)) return true;
  }
  return false;
}

void SystemManager::Restart() {
  for (const auto& removeAll : leftovers) removeAll(scene());
}

void SystemManager::PrefsClear() { scene().Service<PreferenceStore>().ClearAll(); }

void SystemManager::AddMoney500000() {
  if (MoneyManager::instance) MoneyManager::instance->Money(500000);
}

// A panel that is itself active under a hidden parent counts as not shown.
bool SystemManager::Shown(const Ref<GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }

}  // namespace ck
