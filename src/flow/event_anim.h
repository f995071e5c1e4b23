#pragma once

#include <string>

#include "platform/core/scene_event.h"

namespace ck {

// One named action list that animation clips fire through AnimationEvents.
struct EventAnim {
  std::string name;
  SceneEvent event;
};

}  // namespace ck
