#pragma once

#include "platform/core/ref.h"

namespace ck {

class ControllerAdRewarded;

// Advertising and analytics (the services assembly's).
// What others wire to, read in their wire phase (AssemblyContext::Of), and what the app
// sees of the built scene (BattleScene).
struct ServicesRecord {
  Ref<ControllerAdRewarded> adController;
};

}  // namespace ck
