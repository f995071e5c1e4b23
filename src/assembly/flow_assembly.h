#pragma once

#include <string>

#include "assembly/subsystem_assembly.h"
#include "platform/core/ref.h"

namespace ck {

class FlyingCoins;
class Button;
class EndScreenSummary;
class KeepCaption;
class WaveCaption;
class GameObject;
class Slider;
class Transform;

// The run's frame: the coin balance, the end screen, the system actions, the menu and
// HUD screens, and the buttons that start a run and clear it for the next.
class FlowAssembly : public SubsystemAssemblyOf<FlowRecord> {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  void MakeHudFrames(AssemblyContext& context);
  void MakeStartScreen(AssemblyContext& context);
  void MakeMoney(AssemblyContext& context);
  void MakeEndScreen(AssemblyContext& context);
  void MakeSystem(AssemblyContext& context);
  void WireBattleEvents(AssemblyContext& context);
  void WireEndScreen(AssemblyContext& context);
  void WireRunButtons(AssemblyContext& context);
  void MakeTutorial(AssemblyContext& context);
  // `target`: the button the hint's hand points at, if the hint points at one.
  GameObject& MakeHint(AssemblyContext& context, const std::string& name, Button* target = nullptr);
  void MakePauseMenu(AssemblyContext& context);
  Slider& MakeSlider(AssemblyContext& context, const std::string& path, Transform& parent);
  void WireTutorial(AssemblyContext& context);
  void WirePauseMenu(AssemblyContext& context);
  void MakeEndSummary(AssemblyContext& context, GameObject& panel);
  void WireScreens(AssemblyContext& context);

  Ref<GameObject> background_;
  Ref<EndScreenSummary> summary_;
  Ref<WaveCaption> waveCaption_;
  Ref<KeepCaption> keepCaption_;
  Ref<Transform> menuCoins_;
  Ref<Transform> hudCoins_;
  Ref<FlyingCoins> flyingCoins_;
  Ref<GameObject> tutorialScreen_;
  Ref<Button> restartButton_;
  Ref<Button> shopButton_;
};

}  // namespace ck
