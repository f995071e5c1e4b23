#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "assembly/subsystem_assembly.h"
#include "platform/core/ref.h"

namespace ck {

class Animator;
class GameObject;
class Sticman;
class Transform;
struct EnemyTuning;

// The ground the battle is fought on: physics layers, camera, ground, the enemies and
// their templates, the wave spawner and its roads, the base and the dead zones.
class BattlefieldAssembly : public SubsystemAssemblyOf<BattlefieldRecord> {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  void SetUpPhysics(AssemblyContext& context);
  void MakeCamera(AssemblyContext& context);
  void MakeGround(AssemblyContext& context);
  void MakeHitMarker(AssemblyContext& context);
  void MakeEnemyTemplates(AssemblyContext& context);
  Ref<Sticman> MakeEnemyTemplate(AssemblyContext& context, const EnemyTuning& enemy);
  void MakeHitVolume(AssemblyContext& context, GameObject& enemy, const char* tag, glm::vec3 center, glm::vec3 size);
  void MakeSpawner(AssemblyContext& context);
  std::vector<Ref<Transform>> MakeRoad(AssemblyContext& context, const std::string& name,
                                       const std::vector<glm::vec3>& points);
  void MakeRoadSurface(AssemblyContext& context, const std::string& name, const std::vector<glm::vec3>& points);
  void MakeBase(AssemblyContext& context);
  void MakeDeadZones(AssemblyContext& context);
  Ref<Sticman> EnemyTemplate(const std::string& name) const;

  std::vector<std::pair<std::string, Ref<Sticman>>> enemyTemplates_;
  Ref<Animator> hitMarker_;
};

}  // namespace ck
