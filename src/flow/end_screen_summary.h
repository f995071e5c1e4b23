#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class AudioSource;
class FlashImage;
class Label;
class RisingText;
class WaweSpawner;

// The end screen's account of the run beside its earnings: the outcome (which the win
// and fall captions no longer show once the earnings are up), the wave played and the
// kills. A balance that grows while the screen is up (the tripled reward) rises as "+N"
// with a flash and a sound. It sits on the reward panel and writes its labels as it opens.
class EndScreenSummary : public Behaviour<EndScreenSummary> {
 public:
  static constexpr const char* kWon = "<color=#6BE36B>\u2714 Victory!";
  static constexpr const char* kFell = "<color=#FF6B5E>\u2716 The keep has fallen";

  Ref<WaweSpawner> spawner;
  Ref<Label> outcome;
  Ref<Label> wave;
  Ref<Label> kills;
  Ref<RisingText> gain;
  Ref<FlashImage> flash;
  Ref<AudioSource> sound;

  // With the run's start (beside RewardedMenu.StartGame): the wave and the kills so far.
  void StartRun();
  void Won();
  void Fell();
  // A balance listener (MoneyManager.MoneySmen).
  void BalanceChanged();

  void OnEnable() override;

 private:
  int KillsSoFar();
  int Balance() const;

  int _killsAtStart = 0;
  int _wave = 0;
  bool _won = false;
  int _balance = 0;  // when the screen opened, or after the last gain
};

}  // namespace ck
