#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Button;
class Canvas;
class InputGun;
class Label;

// The Settings screen: the switches and steps that are buttons (sound effects, invert
// vertical aim, the frame-rate cap, the interface scale) act on the setting where the game
// keeps it, at once; the screen shows every value as it stands each frame. Its sliders
// (volume, aim sensitivity) are SliderBindings. It opens over whatever screen opened it
// (the start screen, the pause menu) and Back closes it, back to that screen.
class SettingsMenu : public Behaviour<SettingsMenu> {
 public:
  static constexpr float kScaleStep = 0.25f;
  static constexpr int kFrameRateCaps[] = {30, 60, 120, 0};  // 0: unlimited, vsync only

  Ref<Button> effectsButton;
  Ref<Button> invertAimButton;
  Ref<Button> frameRateButton;
  Ref<Button> smallerButton;
  Ref<Button> largerButton;
  Ref<Label> scaleText;
  Ref<InputGun> aim;
  Ref<ck::Canvas> canvas;

  void ToggleEffects();
  void ToggleInvertAim();
  // 30, 60, 120, unlimited, then 30 again; a cap written by hand goes to the next one up.
  void NextFrameRateCap();
  void ScaleDown();
  void ScaleUp();
  void Close();

  void OnEnable() override { Show(); }
  void Update() override { Show(); }

  static int NextCap(int cap);
  static std::string CapText(int cap);

 private:
  void Show();
  static void Caption(const Ref<Button>& button, const std::string& text);
};

}  // namespace ck
