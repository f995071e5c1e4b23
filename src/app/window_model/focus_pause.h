#pragma once

#include <utility>

#include "flow/back_navigation.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"

namespace ck {

// The window in the background (focus lost or minimised): a run in play stops under the
// pause menu (time scale 0) and stays so until the player resumes it there; coming back
// to the window resumes only the sound. Whatever else stands still already (the start
// screen, the shop, a level-up's cards, the end screen) is left as it is.
class FocusPause {
 public:
  explicit FocusPause(Ref<BackNavigation> navigation) : navigation_(std::move(navigation)) {}

  // The sound is held while away.
  bool Away() const { return away_; }

  void LeaveWindow() {
    if (away_) return;
    away_ = true;
    if (!navigation_) return;
    navigation_->PauseRun();
    // A window in the background may be closed for good: the progress is made durable now.
    navigation_->scene().Service<PreferenceStore>().FlushSoon();
  }

  void ComeBack() { away_ = false; }

 private:
  Ref<BackNavigation> navigation_;
  bool away_ = false;
};

}  // namespace ck
