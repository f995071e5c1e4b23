#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Animator;
class GameObject;
class Label;
class WaweSpawner;

// The end-of-run screen: presents a win or a fall, shows the coins earned since the run
// started, and grants the tripled reward after a rewarded video.
class RewardedMenu : public Behaviour<RewardedMenu> {
 public:
  int StartMoney = 0;      // the balance when the run started
  Ref<Animator> animator;  // triggers "Win" and "Fail"
  Ref<Label> Money;        // the coins earned in the run
  Ref<GameObject> RewardedMenuObject;
  Ref<GameObject> BackgroundImage;
  Ref<GameObject> WinText;
  Ref<GameObject> FailText;
  Ref<GameObject> MenuCards1;
  Ref<GameObject> MenuCards2;
  Ref<GameObject> MenuCards3;
  Ref<WaweSpawner> spawner;
  // Hidden after one grant, so one run's earnings cannot be multiplied; shown again by EndGame.
  Ref<GameObject> TripleRewardButton;

  // Must run when a run starts, before its first coin is earned.
  void StartGame();
  void Win();
  void Fail();
  // Pauses the game and shows the run's earnings.
  void EndGame();
  // Only id 3, the tripled reward, grants anything, and does so on every call.
  void Reward(int id);

 private:
  void Present(const char* outcome, const Ref<GameObject>& caption, const char* fired, const char* cleared);
  int Earnings() const;
};

}  // namespace ck
