#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/label.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"

namespace ck {

// The coin balance: shown on two labels, stored on every change, 500 coins on a first launch.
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

  void Awake() override;

 private:
  void DrawMoney();

  int _money = 0;
};

}  // namespace ck
