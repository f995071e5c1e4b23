#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace ck {

class BaseManager;
class Camera;
class Sticman;
class WaweSpawner;

// The ground the battle is fought on (the battlefield assembly's).
// What others wire to, read in their wire phase (AssemblyContext::Of), and what the app
// sees of the built scene (BattleScene).
struct BattlefieldRecord {
  Ref<WaweSpawner> spawner;
  Ref<BaseManager> base;
  Ref<Camera> mainCamera;  // the third-person view
  std::vector<Ref<Sticman>> enemyTemplates;
};

}  // namespace ck
