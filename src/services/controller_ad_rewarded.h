#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class RewardedMenu;

// Starts the advertising service, serves the end screen's tripled-reward button and
// shows or loads interstitials.
class ControllerAdRewarded : public Behaviour<ControllerAdRewarded> {
 public:
  // The registered controller; a later one removes its own object.
  static inline Ref<ControllerAdRewarded> instance;

  Ref<RewardedMenu> rewardedMenu;

  void Start() override;

  // The tripled-reward button; `index` is not used.
  void Rewarded(int index);
  // Shows an interstitial only when one is loaded.
  void InitShowInterstitial();
  void InitLoadInterstitial();

  // The pattern of every rewarded-video action: with no video, "not_available etc" and
  // false; with one, "success", then `event`. The caller grants its reward and then calls
  // PlayRewarded, never waiting for the video to end.
  static bool RewardedAvailable(Scene& scene, const char* event);
};

}  // namespace ck
