#include "flow/system_manager.h"

#include "battlefield/sticman.h"
#include "flow/money_manager.h"
#include "platform/core/game_object.h"
#include "platform/services/preference_store.h"
#include "platform/core/scene.h"

namespace ck {

void SystemManager::PauseTime() { scene().TimeScale(0.0f); }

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
  Scene& battle = scene();
  for (Sticman* enemy : battle.FindAll<Sticman>()) battle.Remove(enemy->gameObject());
  // bonus spheres, mines, logs and ball lightning: remove every active Card, Mine, Brevno
  // and Molnia as well, once those components exist
}

void SystemManager::PrefsClear() { scene().Prefs().ClearAll(); }

void SystemManager::AddMoney500000() {
  if (MoneyManager::instance) MoneyManager::instance->Money(500000);
}

bool SystemManager::Shown(const Ref<GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }

}  // namespace ck
