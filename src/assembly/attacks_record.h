#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace ck {

class BrevnoManager;
class GameObject;
class LightningBoltManager;
class MineManager;
class MolniaManager;

// The automatic attacks and the turrets (the attacks assembly's).
// What others wire to, read in their wire phase (AssemblyContext::Of), and what the app
// sees of the built scene (BattleScene).
struct AttacksRecord {
  std::vector<Ref<GameObject>> turrets;
  Ref<LightningBoltManager> lightning;
  Ref<MolniaManager> ballLightning;
  Ref<MineManager> mines;
  Ref<BrevnoManager> logs;
};

}  // namespace ck
