/*
 * Earnings are the current balance less the one StartGame stored. Win and Fail share Present,
 * which reports the wave, shows the caption and fires the animation; EndGame then replaces the
 * caption with the earnings panel, and Reward pays its extra through MoneyManager.
 */
#include "flow/rewarded_menu.h"

#include <string>

#include "battlefield/wawe_spawner.h"
#include "flow/money_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/event_analytics.h"
#include "platform/services/preference_store.h"
#include "platform/ui/label.h"

namespace ck {

namespace {
constexpr int kTripledReward = 3;

int Balance() { return MoneyManager::instance ? MoneyManager::instance->Money() : 0; }

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void RewardedMenu::StartGame() { StartMoney = Balance(); }

void RewardedMenu::Win() { Present("_Win", WinText, "Win", "Fail"); }

void RewardedMenu::Fail() { Present("_Fail", FailText, "Fail", "Win"); }

void RewardedMenu::EndGame() {
  scene().TimeScale(0.0f);
  EventAnalytics& analytics = scene().Service<EventAnalytics>();
  analytics.SendEvent("LevlEnd");
  analytics.FlushEvents();
  // The run's coins and wave are kept for good now, not at the end of the store's window.
  scene().Service<PreferenceStore>().FlushSoon();
  if (Money) Money->Text(NumberText::Int(Earnings()));
  Show(RewardedMenuObject, true);
  Show(TripleRewardButton, true);
  Show(WinText, false);
  Show(FailText, false);
}

void RewardedMenu::Reward(int id) {
  if (id != kTripledReward || !MoneyManager::instance) return;
  // Each kill already paid the loot-coin factor, so with a factor of 1 this triples the run.
  const float extra = (MoneyManager::instance->LootFactor() * static_cast<float>(Earnings())) * 2.0f;
  // Only two further shares are added because the balance already holds the first: at factor 1, a
  // run of 100 coins gets 200 more.
  MoneyManager::instance->Money(MoneyManager::Coins(static_cast<double>(extra)));
  // Earnings now includes the payout, so after 100 became 300 another call would add 600; hiding
  // the button keeps it from being pressed again.
  Show(TripleRewardButton, false);
}

void RewardedMenu::Present(const char* outcome, const Ref<GameObject>& caption, const char* fired,
                           const char* cleared) {
  const int wave = spawner ? spawner->NumberWawe() : 0;
  // A win on wave 3 is sent as "End_levl_3_Win".
  scene().Service<EventAnalytics>().SendEvent("End_levl_" + NumberText::Int(wave) + outcome);
  Show(caption, true);
  Show(BackgroundImage, true);
  if (animator) {
    animator->SetTrigger(fired);
    // Clears the opposite trigger so that one still pending cannot start the other outcome's
    // animation.
    animator->ResetTrigger(cleared);
  }
  Show(MenuCards1, false);
  Show(MenuCards2, false);
  Show(MenuCards3, false);
}

// Subtracts in long long because the difference of two ints can overflow int. The result is
// negative if more was spent than earned since StartGame.
int RewardedMenu::Earnings() const { return static_cast<int>(static_cast<long long>(Balance()) - StartMoney); }

}  // namespace ck
