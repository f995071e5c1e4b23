#include "flow/system_manager.h"

#include "attacks/brevno.h"
#include "attacks/mine.h"
#include "attacks/molnia.h"
#include "battlefield/sticman.h"
#include "cards/card.h"
#include "flow/money_manager.h"
#include "platform/core/game_object.h"
#include "platform/services/preference_store.h"
#include "platform/core/scene.h"

namespace ck {

namespace {
template <class T>
void RemoveAll(Scene& battle) {
  for (T* leftover : battle.FindAll<T>()) battle.Remove(leftover->gameObject());
}
}  // namespace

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
  RemoveAll<Sticman>(battle);
  RemoveAll<Card>(battle);
  RemoveAll<Mine>(battle);
  RemoveAll<Brevno>(battle);
  RemoveAll<Molnia>(battle);
}

void SystemManager::PrefsClear() { scene().Service<PreferenceStore>().ClearAll(); }

void SystemManager::AddMoney500000() {
  if (MoneyManager::instance) MoneyManager::instance->Money(500000);
}

bool SystemManager::Shown(const Ref<GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }

}  // namespace ck
