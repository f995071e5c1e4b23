#pragma once

#include "assembly/subsystem_assembly.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;

// The run's frame: the coin balance, the end screen, the system actions, the menu and
// HUD screens, and the buttons that start a run and clear it for the next.
class FlowAssembly : public SubsystemAssembly {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  void MakeMoney(AssemblyContext& context);
  void MakeEndScreen(AssemblyContext& context);
  void MakeSystem(AssemblyContext& context);
  void WireEndScreen(AssemblyContext& context);
  void WireRunButtons(AssemblyContext& context);

  Ref<GameObject> background_;
};

}  // namespace ck
