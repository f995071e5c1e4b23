#pragma once

#include "app/card_picker.h"
#include "app/command_line.h"
#include "assembly/battle_scene.h"

namespace ck {

class AppServices;
class Scene;

// Plays the battle scene with no window, as fast as the machine allows: presses the
// menu's play button, steps until the end screen shows the earnings, prints one line
// for the run, presses continue, and so on.
class HeadlessRunner {
 public:
  HeadlessRunner(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services);
  int Run();

 private:
  // Steps until the run's earnings show, the frame budget runs out or the run overstays.
  bool PlayRun(int run);
  void StepFrame();
  bool FramesLeft() const;

  const Options& options_;
  Scene& scene_;
  const BattleScene& battle_;
  AppServices& services_;
  CardPicker cards_;
  long long frames_ = 0;
};

}  // namespace ck
