#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Button;
class Canvas;
class HeadHitBuzz;
class InputGun;
class Label;
class UiRect;

// The Settings screen: the switches and steps that are buttons (sound effects, invert
// vertical aim, the frame-rate cap, the drawing quality, the frame-time readout, the
// interface scale) act on the setting where the game
// keeps it, at once; the screen shows every value as it stands each frame. Its sliders
// (volume, aim sensitivity) are SliderBindings. It opens over whatever screen opened it
// (the start screen, the pause menu) and Back closes it, back to that screen.
// The settings sit in cells (a caption and its control) that the screen arranges in as
// many columns as the canvas has room for: three across a landscape window, fewer on a
// phone held upright with a large interface scale; where none fits, the screen shrinks
// to the panel (its minimum size), so every control stays on the screen and the scale
// can always be set back. Screens shrink so to fit the window, so under the scale the
// screen says at what scale they are shown when that is not the one chosen.
class SettingsMenu : public Behaviour<SettingsMenu> {
 public:
  static constexpr float kScaleStep = 0.25f;
  static constexpr int kFrameRateCaps[] = {30, 60, 120, 0};  // 0: unlimited, vsync only

  Ref<Button> effectsButton;
  Ref<Button> invertAimButton;
  Ref<Button> vibrationButton;  // only where the device can buzz
  Ref<HeadHitBuzz> buzz;
  Ref<Button> frameRateButton;
  Ref<Button> qualityButton;    // Low, Medium, High, Automatic
  Ref<Button> frameTimeButton;  // the frame-time readout on or off
  Ref<Button> smallerButton;
  Ref<Button> largerButton;
  Ref<Label> scaleText;
  Ref<Label> shownScaleText;  // empty while every screen shows the chosen scale
  Ref<InputGun> aim;
  Ref<Label> transferText;  // what the last export or import of the progress did
  Ref<ck::Canvas> canvas;
  Ref<UiRect> panel;               // holds the title at its top and Back at its bottom
  std::vector<Ref<UiRect>> cells;  // in reading order

  void ToggleEffects();
  void ToggleInvertAim();
  void ToggleVibration();
  // 30, 60, 120, unlimited, then 30 again; a cap written by hand goes to the next one up.
  void NextFrameRateCap();
  // Low, Medium, High, Automatic, then Low again.
  void NextQuality();
  void ToggleFrameTime();
  static std::string QualityText(int quality);
  void ScaleDown();
  void ScaleUp();
  void Close();
  // The progress as a small file for another phone (where the platform can hand over files),
  // and that file taken back: checked whole first, a bad file changes nothing, a good one
  // replaces the progress in one step and the game starts again on it.
  void ExportProgress();
  void ImportProgress();
  void ImportFile(const std::string& bytes);
  static constexpr std::string_view kProgressKind = "Crossbow Keep progress";
  static constexpr const char* kProgressFileName = "crossbow-keep-progress.json";

  void OnEnable() override {
    Tell("");
    Show();
  }
  void Update() override { Show(); }

  static int NextCap(int cap);
  static std::string CapText(int cap);
  static std::string PercentText(float scale);
  // "shown at 120 %", "shown at 100–180 %" for the scales the screens are shown at, or
  // nothing when each of them is the chosen one.
  static std::string ShownScaleText(float chosen, const std::vector<float>& shown);

  // Canvas units: one cell's pitch, and the panel's room for its title and Back button.
  static constexpr glm::vec2 kCellPitch{310.0f, 170.0f};
  static constexpr float kTitleRoom = 80.0f;
  static constexpr float kBackRoom = 110.0f;
  static constexpr float kMargin = 10.0f;
  // The most columns (3, 2 or 1) whose panel fits the canvas; the widest when none fits.
  static int Columns(glm::vec2 canvasSize, int cellCount);
  static glm::vec2 PanelSize(int columns, int cellCount);

 private:
  void Show();
  void Arrange();
  void Tell(const std::string& text);
  // The scale each screen with a minimum size is shown at, this one included.
  std::vector<float> ShownScales() const;
  static void Caption(const Ref<Button>& button, const std::string& text);
};

}  // namespace ck
