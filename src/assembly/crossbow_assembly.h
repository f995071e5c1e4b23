#pragma once

#include "assembly/subsystem_assembly.h"
#include "platform/base/color.h"
#include "platform/core/ref.h"

namespace ck {

class Bullet;
class CameraShake;
class GameObject;
class Scrope;
struct ArrowTuning;

// The player's weapon: the crossbow on the keep with its scope camera and the arrows'
// spawn point, the arrow and fragment templates, the shake node, the aim surface, sight
// marker, scope overlay, critical marker and controls; and the burn and head-shot effects
// on every enemy template.
class CrossbowAssembly : public SubsystemAssemblyOf<CrossbowRecord> {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  void SetUpPhysics(AssemblyContext& context);
  void MakeShake(AssemblyContext& context);
  void MakeCrossbow(AssemblyContext& context);
  void MakeArrowTemplates(AssemblyContext& context);
  GameObject& MakeArrowBody(AssemblyContext& context, const char* name, const ArrowTuning& tuning, Color color);
  void MakeAimScreen(AssemblyContext& context);
  void MakeHitFeedback(AssemblyContext& context);
  void WireHitFeedback(AssemblyContext& context);
  void MakeControls(AssemblyContext& context);
  void AddEnemyEffects(AssemblyContext& context);

  Ref<Scrope> scrope_;
  Ref<CameraShake> shake_;
  Ref<Bullet> arrow_;
};

}  // namespace ck
