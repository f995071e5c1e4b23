#include "flow/money_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battlefield/battle_events.h"
#include "battlefield/sticman.h"
#include "platform/base/number_text.h"
#include "platform/base/saturating.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "platform/services/preference_transaction.h"
#include "save/preference_keys.h"

namespace ck {

int MoneyManager::Coins(double amount) {
  // NaN would pass through the clamp, and converting it to int is undefined.
  if (std::isnan(amount)) return 0;
  // Clamped while still a double, since casting an out-of-range value is undefined; 7.9 becomes 7
  // and -7.9 becomes -7.
  return static_cast<int>(std::clamp(std::trunc(amount), static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

void MoneyManager::Money(int amount) {
  _money = SaturatingAdd(_money, amount);
  DrawMoney();
  MoneySmen.Invoke();
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::Money, _money);
}

void MoneyManager::PayReward(const EnemyKilled& kill) {
  Money(Coins(static_cast<double>(_lootFactor * static_cast<float>(kill.enemy._rewardedMoney))));
}

void MoneyManager::Awake() {
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  if (prefs.ReadInt(PreferenceKey::NewGame, 0) != 0) {
    _money = prefs.ReadInt(PreferenceKey::Money, 0);
  } else {
    // The grant and its mark together: a start broken off between them grants it again.
    const PreferenceTransaction grant(prefs);
    Money(500);
    prefs.WriteInt(PreferenceKey::NewGame, 1);
  }
  DrawMoney();
  // The battle is the only scene, so there is no scene change for the object to outlive.
  instance = this;
}

void MoneyManager::DrawMoney() {
  const std::string text = NumberText::Int(_money);
  if (_textMoneyMenu) _textMoneyMenu->Text(text);
  if (_textMoneyGame) _textMoneyGame->Text(text);
}

}  // namespace ck
