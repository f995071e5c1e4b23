#pragma once

#include <memory>
#include <vector>

#include "assembly/battle_scene.h"
#include "assembly/subsystem_assembly.h"
#include "assembly/tuning.h"

namespace ck {

class Scene;

// Puts the battle scene together from the tuning data: the canvas and its screens, then
// every subsystem's objects and templates, then every subsystem's references and events.
class BattleSceneBuilder {
 public:
  BattleSceneBuilder(Scene& scene, const Tuning& tuning);

  // The battle's builders, one per subsystem.
  static std::vector<std::unique_ptr<SubsystemAssembly>> Subsystems();

  BattleScene Build();
  // Builds with the given builders; their order must not matter.
  BattleScene Build(const std::vector<std::unique_ptr<SubsystemAssembly>>& subsystems);

 private:
  Scene& scene_;
  const Tuning& tuning_;
};

}  // namespace ck
