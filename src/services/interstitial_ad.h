#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class ControllerAdRewarded;

// On its panel: an interstitial every second time the panel opens, counted across starts
// of the game in the stored key "Interstitial".
class InterstitialAd : public Behaviour<InterstitialAd> {
 public:
  Ref<ControllerAdRewarded> controllerAdRewarded;

  void OnEnable() override;

  void Init();
};

}  // namespace ck
