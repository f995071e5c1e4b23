#pragma once

#include <vector>

#include "assembly/subsystem_assembly.h"
#include "platform/core/ref.h"

namespace ck {

class BulletGun;
class Bullet;
class GameObject;
class Sticman;
struct CardsRecord;
struct TurretPlacementTuning;

// The automatic attacks: the lightning, ball-lightning, mine and log managers with their
// templates, the strike element and electric effect on every enemy, and the turrets on
// the keep, shown from their wave on. The clean-up before the next run stops the attacks.
class AttacksAssembly : public SubsystemAssemblyOf<AttacksRecord> {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  void SetUpPhysics(AssemblyContext& context);
  void MakeLightning(AssemblyContext& context);
  void MakeBallLightning(AssemblyContext& context);
  void MakeMines(AssemblyContext& context);
  void MakeLogs(AssemblyContext& context);
  void MakeTurretTemplates(AssemblyContext& context);
  void MakeTurret(AssemblyContext& context, const TurretPlacementTuning& placement);
  void MakeCrossbowTurret(AssemblyContext& context, GameObject& root);
  void MakeGunTurret(AssemblyContext& context, GameObject& root);
  void EquipEnemy(AssemblyContext& context, Sticman& enemy);
  void WireCards(const CardsRecord& cards);
  void WireRunButtons(AssemblyContext& context);

  Ref<Bullet> turretArrow_;
  Ref<BulletGun> turretShot_;
  std::vector<int> turretWaves_;  // the first wave of each turret, in record order
};

}  // namespace ck
