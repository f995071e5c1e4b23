#pragma once

#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace ck {

class Animator;
class BaseManager;
class GameObject;
class Image;
class WaweSpawner;

// Walks a new player through five hint panels before the first wave, and is the entry
// point of every run. "TutorialActive" is 1 once the tutorial is done, despite its name.
class TutorialManager : public Behaviour<TutorialManager> {
 public:
  Ref<GameObject> inputTut;      // hint 1: aiming input
  Ref<GameObject> animTut;       // hint 2: a demonstration
  Ref<GameObject> shotTut;       // hint 3: shooting
  Ref<GameObject> PauseTut;      // hint 4: the pause button
  Ref<GameObject> PauseMenuTut;  // hint 5: the pause menu
  Ref<GameObject> cnopca;        // shown only while the tutorial is pending
  Ref<Image> image;              // enabled only while the tutorial is pending
  Ref<Animator> animatorCrossBow;
  Ref<WaweSpawner> spawner;
  Ref<BaseManager> baseManager;

  void Start() override;
  void OnDisable() override;

  // Starts the wave, or opens the first hint while the tutorial is pending.
  void StartTut();
  void StartTutorial();
  // The hint steps: each switches panels 0.1 s of game time after it is called. A step
  // called again before its wait ends is ignored, so a double press starts one wave.
  void InputTut();
  void AnimTut();
  void ShotTut();
  void PauseButton();
  void MenuPauseS();

  // True from StartTut opening hint 1 until the last hint starts the wave.
  bool InHints() const { return _inHints; }

 private:
  enum Step { kInput, kAnim, kShot, kPause, kMenu, kStepCount };

  // The menu's badge on Play and its note under it, shown while the tutorial is pending.
  void ShowPending(bool pending);
  void RunStep(Step step);
  Routine StepRoutine(Step step);
  void Switch(Step step);

  std::array<bool, kStepCount> _pending{};
  bool _inHints = false;
};

}  // namespace ck
