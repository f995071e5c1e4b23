#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
#include "platform/ui/label.h"

namespace ck {

struct EnemyKilled;

// The coin balance: shown on two labels, stored on every change, 500 coins on a first launch.
// Kills pay their reward times the loot-coin factor, which the shop's loot-coin item writes.
class MoneyManager : public Behaviour<MoneyManager> {
 public:
  // Set when the component awakes; the last one to awake wins.
  static inline Ref<MoneyManager> instance;

  Ref<Label> _textMoneyMenu;
  Ref<Label> _textMoneyGame;
  SceneEvent MoneySmen;  // listeners, called after every change of the balance

  int Money() const { return _money; }
  // Adds `amount` (negative to spend), redraws, tells the listeners and stores the balance.
  void Money(int amount);
  // A coin amount computed in floating point, truncated toward zero and kept within the
  // balance's range, so a huge reward saturates instead of wrapping.
  static int Coins(double amount);
  // What every coin payout is multiplied by: 1 until the loot-coin item writes its value.
  float LootFactor() const { return _lootFactor; }
  void LootFactor(float factor) { _lootFactor = factor; }
  // A death's listener: the enemy's reward times the loot-coin factor.
  void PayReward(const EnemyKilled& kill);

  void Awake() override;

 private:
  void DrawMoney();

  int _money = 0;
  float _lootFactor = 1.0f;
};

}  // namespace ck
