#pragma once

#include <string>

#include "assembly/subsystem_assembly.h"
#include "platform/core/ref.h"

namespace ck {

class Button;
class GameObject;
class Slider;
class SettingsMenu;
class Transform;

// The Settings screen (opened from the start screen and the pause menu), the one aim
// sensitivity that the HUD bar, the pause menu and the Settings screen share, the quit
// question, and what Escape and the Back key do on each screen.
class SettingsAssembly : public SubsystemAssemblyOf<SettingsRecord> {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  void MakeSettingsScreen(AssemblyContext& context);
  Slider& MakeBar(AssemblyContext& context, const std::string& path, Transform& parent);
  void MakeQuitQuestion(AssemblyContext& context);
  void MakeSaveProblem(AssemblyContext& context);
  void WireSensitivity(AssemblyContext& context);
  void WireNavigation(AssemblyContext& context);

  Ref<SettingsMenu> settings_;
  Ref<Slider> volume_;
  Ref<Slider> sensitivity_;
  Ref<Button> settingsBack_;
  Ref<Button> quitButton_;
  Ref<Button> cancelButton_;
  Ref<Button> saveProblemQuit_;
};

}  // namespace ck
