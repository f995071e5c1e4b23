/*
 * Applies button presses straight to the audio, screen, canvas, aim and vibration objects, and
 * reads the values back in Show every frame, so the menu holds no copy that could go stale. Show
 * also lays the cells out again, which follows a resized canvas. Export and import of progress go
 * through the preference store and the file transfer, and report their outcome with Tell.
 */
#include "flow/settings_menu.h"

#include "crossbow/head_hit_buzz.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "crossbow/input_gun.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/services/file_transfer.h"
#include "platform/services/preference_snapshot.h"
#include "platform/services/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {
// A word and a mark, so the state reads without telling colours apart.
std::string OnOff(bool on) { return on ? "<color=#7CFC7C>\u2714 On" : "<color=#C8C8C8>\u2716 Off"; }
}  // namespace

void SettingsMenu::ToggleEffects() {
  Audio& audio = scene().System<Audio>();
  audio.EffectsOn(!audio.EffectsOn());
}

void SettingsMenu::ToggleInvertAim() {
  if (aim) aim->invertVertical = !aim->invertVertical;
}

void SettingsMenu::ToggleVibration() {
  if (buzz) buzz->on = !buzz->on;
}

void SettingsMenu::NextFrameRateCap() {
  Screen& screen = scene().System<Screen>();
  screen.FrameRateCap(NextCap(screen.FrameRateCap()));
}

void SettingsMenu::NextQuality() {
  Screen& screen = scene().System<Screen>();
  // Steps the enum as a number, so 3 wraps to 0; the 4 has to agree with the number of names in
  // QualityText.
  screen.DrawQuality(static_cast<Screen::Quality>((static_cast<int>(screen.DrawQuality()) + 1) % 4));
}

void SettingsMenu::ToggleFrameTime() {
  Screen& screen = scene().System<Screen>();
  screen.ShowsFrameTime(!screen.ShowsFrameTime());
}

std::string SettingsMenu::QualityText(int quality) {
  static constexpr const char* kNames[] = {"Low", "Medium", "High", "Automatic"};
  // The clamp keeps the index inside the names: 7 reads as Automatic, -1 as Low.
  return kNames[std::clamp(quality, 0, 3)];
}

void SettingsMenu::ScaleDown() {
  if (!canvas) return;
  // Goes to the next multiple of the step below: 1.1 is 4.4 steps, rounded up to 5, less one gives
  // 1.0. The small tolerance keeps a 1.25 held slightly too high from counting as 6 steps, which
  // would make the press land on 1.25 again.
  const float steps = std::ceil(canvas->InterfaceScale() / kScaleStep - 1e-3f);
  canvas->InterfaceScale((steps - 1.0f) * kScaleStep);
}

void SettingsMenu::ScaleUp() {
  if (!canvas) return;
  // The mirror of ScaleDown: 1.1 rounds down to 4 steps and goes to 1.25, and 1.25 itself goes to
  // 1.5.
  const float steps = std::floor(canvas->InterfaceScale() / kScaleStep + 1e-3f);
  canvas->InterfaceScale((steps + 1.0f) * kScaleStep);
}

void SettingsMenu::Close() { gameObject().SetActive(false); }

void SettingsMenu::ExportProgress() {
  const PreferenceStore::Values values = scene().Service<PreferenceStore>().ReadAll();
  FileTransfer::Offer(kProgressFileName, PreferenceSnapshot::Write(kProgressKind, values));
  Log::Info("settings: progress exported (" + std::to_string(values.size()) + " values)");
  Tell("Progress file made");
}

void SettingsMenu::ImportProgress() {
  // The callback holds a Ref and tests it, in case the menu is gone by the time a file is picked.
  FileTransfer::Pick([self = Ref<SettingsMenu>(*this)](const std::string& bytes) {
    if (self) self->ImportFile(bytes);
  });
}

void SettingsMenu::ImportFile(const std::string& bytes) {
  std::string why;
  // Parsing comes before the store is touched, and either failure returns before the restart.
  const std::optional<PreferenceStore::Values> values = PreferenceSnapshot::Read(kProgressKind, bytes, &why);
  if (!values) {
    Log::Warning("settings: the picked file is no progress file (" + why + "); nothing changed");
    Tell("Not a progress file: nothing changed");
    return;
  }
  if (!scene().Service<PreferenceStore>().ReplaceAll(*values, &why)) {
    Log::Warning("settings: the progress file was refused (" + why + "); nothing changed");
    Tell("Damaged progress file: nothing changed");
    return;
  }
  Log::Info("settings: progress imported (" + std::to_string(values->size()) + " values); starting again on it");
  Tell("Imported: starting again");
  FileTransfer::Restart();
}

void SettingsMenu::Tell(const std::string& text) {
  if (transferText) transferText->Text(text);
}

int SettingsMenu::NextCap(int cap) {
  // Zero or less means unlimited, so the next cap is the first listed. Otherwise 45 goes to 60,
  // and 120 finds nothing higher and goes to 0.
  if (cap <= 0) return kFrameRateCaps[0];
  for (const int listed : kFrameRateCaps)
    if (listed > cap) return listed;
  return 0;
}

std::string SettingsMenu::CapText(int cap) { return cap <= 0 ? "Unlimited" : std::to_string(cap) + " fps"; }

std::string SettingsMenu::PercentText(float scale) { return std::to_string(std::lround(scale * 100.0f)) + " %"; }

std::string SettingsMenu::ShownScaleText(float chosen, const std::vector<float>& shown) {
  const auto [least, most] = std::minmax_element(shown.begin(), shown.end());
  // Compares the rounded texts, so a difference too small to show counts as none. Testing the
  // least alone is enough as long as screens are shrunk and not enlarged. With 1.5 chosen and 1.2
  // and 1.5 shown, the result is "shown at 120–150 %".
  if (least == shown.end() || PercentText(*least) == PercentText(chosen)) return "";
  if (PercentText(*least) == PercentText(*most)) return "shown at " + PercentText(*least);
  return "shown at " + std::to_string(std::lround(*least * 100.0f)) + "–" + PercentText(*most);
}

int SettingsMenu::Columns(glm::vec2 canvasSize, int cellCount) {
  for (int columns = 3; columns > 1; --columns) {
    // Twelve cells need 950 by 870 in three columns and 640 by 1210 in two, so a canvas of 800 by
    // 1300 gets two.
    const glm::vec2 size = PanelSize(columns, cellCount);
    if (size.x <= canvasSize.x && size.y <= canvasSize.y) return columns;
  }
  // When nothing fits, an upright canvas still gets one column and a wide or square one gets
  // three.
  return PanelSize(1, cellCount).y <= canvasSize.y || canvasSize.x < canvasSize.y ? 1 : 3;
}

glm::vec2 SettingsMenu::PanelSize(int columns, int cellCount) {
  // Rounds up so a part-filled last row has room: 10 cells in 3 columns make 4 rows.
  const int rows = (cellCount + columns - 1) / columns;
  return {static_cast<float>(columns) * kCellPitch.x + 2.0f * kMargin,
          kTitleRoom + static_cast<float>(rows) * kCellPitch.y + kBackRoom};
}

void SettingsMenu::Arrange() {
  if (!canvas || !panel) return;
  const int count = static_cast<int>(cells.size());
  const int columns = Columns(canvas->SafeBox().size, count);
  const glm::vec2 panelSize = PanelSize(columns, count);
  // A minimum size other than zero is also what makes ShownScales count this screen.
  if (UiRect* screen = gameObject().GetComponent<UiRect>()) screen->MinimumSize(panelSize);
  panel->Size(panelSize);
  for (int i = 0; i < count; ++i) {
    // An unset cell still takes up its place, because the positions come from the index.
    if (!cells[i]) continue;
    const int rowAbove = i / columns;  // whole rows before this cell's
    // Centres the columns on the panel's middle: -1, 0 and 1 for three, -0.5 and 0.5 for two.
    const float column = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2.0f;
    const float row = static_cast<float>(rowAbove);
    cells[i]->Anchor({0.5f, 1.0f});
    // Measured from the top centre, with down as negative. In three columns the fourth cell is
    // first in the second row: x is -310 and y is -(80 + 1.5 * 170) = -335.
    const glm::vec2 place{column * kCellPitch.x, -(kTitleRoom + (row + 0.5f) * kCellPitch.y)};
    if (cells[i]->AnchoredPosition() != place) cells[i]->AnchoredPosition(place);
  }
}

void SettingsMenu::Show() {
  Arrange();
  Caption(effectsButton, OnOff(scene().System<Audio>().EffectsOn()));
  if (aim) Caption(invertAimButton, OnOff(aim->invertVertical));
  if (buzz && vibrationButton) Caption(vibrationButton, OnOff(buzz->on));
  const Screen& screen = scene().System<Screen>();
  Caption(frameRateButton, CapText(screen.FrameRateCap()));
  Caption(qualityButton, QualityText(static_cast<int>(screen.DrawQuality())));
  Caption(frameTimeButton, OnOff(screen.ShowsFrameTime()));
  // ShownScales below uses the canvas without a check of its own, so this return has to come
  // first.
  if (!canvas) return;
  const float scale = canvas->InterfaceScale();
  if (scaleText) scaleText->Text(PercentText(scale));
  if (shownScaleText) {
    const std::string shown = ShownScaleText(scale, ShownScales());
    if (shownScaleText->Text() != shown) shownScaleText->Text(shown);
  }
  if (smallerButton) smallerButton->Interactable(scale > Canvas::kMinInterfaceScale);
  if (largerButton) largerButton->Interactable(scale < Canvas::kMaxInterfaceScale);
}

std::vector<float> SettingsMenu::ShownScales() const {
  std::vector<float> shown;
  for (const Transform* child : canvas->transform().Children()) {
    const UiRect* screen = child->gameObject().GetComponent<UiRect>();
    if (screen && screen->MinimumSize() != glm::vec2(0.0f))
      shown.push_back(canvas->InterfaceScale() * screen->FitScale());
  }
  return shown;
}

// A button's text is the label on its first child.
void SettingsMenu::Caption(const Ref<Button>& button, const std::string& text) {
  if (!button) return;
  for (Transform* child : button->transform().Children()) {
    if (Label* label = child->gameObject().GetComponent<Label>()) {
      // Show runs every frame, so the text is written only when it differs. The search ends at the
      // first child with a Label.
      if (label->Text() != text) label->Text(text);
      return;
    }
  }
}

}  // namespace ck
