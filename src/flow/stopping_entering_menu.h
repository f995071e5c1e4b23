#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/scene_event.h"

namespace ck {

// On a panel: runs the scene's list of actions each time the panel opens.
class StoppingEnteringMenu : public Behaviour<StoppingEnteringMenu> {
 public:
  SceneEvent onEnter;

  void OnEnable() override;
};

}  // namespace ck
