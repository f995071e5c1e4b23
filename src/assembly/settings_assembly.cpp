/*
 * Builds three dialogs (settings, quit question, save problem) and connects them to widgets that
 * other builders own. The create phase makes the widgets and gives them the actions that need
 * nothing from outside, keeping Refs in members and in record_. The wire phase then reads the
 * crossbow, flow and shop records to share one aim sensitivity between several bars and to tell
 * BackNavigation which screens and buttons exist. Settings controls hold no values of their own
 * here: they read from and write to the audio system, the screen system, the HUD bar or
 * SettingsMenu.
 */
#include "assembly/settings_assembly.h"

#include "assembly/ui_factory.h"
#include "flow/back_navigation.h"
#include "flow/rewarded_menu.h"
#include "flow/save_problem_notice.h"
#include "flow/settings_menu.h"
#include "flow/tutorial_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/services/file_transfer.h"
#include "platform/services/vibration.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/slider_binding.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {

// At 0.6 alpha the screen behind a dialog stays visible but dimmed.
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanel{0.1f, 0.1f, 0.15f, 0.96f};

// Plain functions taking the object, so that AddOn can call them with the object it was given as
// target.
void Show(GameObject& object) { object.SetActive(true); }
void Hide(GameObject& object) { object.SetActive(false); }

// A dimmed backdrop that takes every press (so nothing under the dialog acts), and the panel.
GameObject& Dialog(UiFactory& ui, const std::string& screenName) {
  // The caller gets the panel back, not the screen; it fetches the screen again with ui.Screen and
  // the same name.
  GameObject& screen = ui.Screen(screenName);
  ui.Widget(screenName + "/Backdrop", screen.transform()).AddComponent<Image>().Tint(kBackdrop);
  GameObject& panel = ui.Widget(screenName + "/Panel", screen.transform());
  panel.AddComponent<Image>().Tint(kPanel);
  return panel;
}

// Every slider that shows the aim sensitivity writes the HUD bar, whose own change action
// turns the crossbow's speed; each shows the bar's value whichever of them moved it.
void BindToSensitivity(const Ref<Slider>& view, const Ref<Slider>& source) {
  // A bar that was not built, or a missing source, leaves the other bars working; the view then
  // simply stays unbound.
  if (!view || !source) return;
  // The range goes over before the value, so the value lands in the range it was measured in. It
  // is set without notifying because copying the source's value is not a change made by the
  // player.
  view->MinValue(source->MinValue());
  view->MaxValue(source->MaxValue());
  view->SetValueWithoutNotify(source->Value());
  SliderBinding& binding = view->gameObject().AddComponent<SliderBinding>();
  binding.slider = view;
  // Both lambdas run long after this function returns, so they hold their own copy of the Ref and
  // test it at each call: once the source is gone, reading gives 0 and writing does nothing.
  binding.read = [source] { return source ? source->Value() : 0.0f; };
  binding.write = [source](float value) {
    if (source) source->Value(value);
  };
  // Bind comes last, when the slider and both lambdas are in place.
  binding.Bind();
}

}  // namespace

// The order matters because Refs are copied as the parts are built: MakeSettingsScreen copies
// record_.canvas into the menu, and MakeSaveProblem copies record_.navigation into the notice.
// Moving either source below its reader would hand over an empty Ref.
void SettingsAssembly::Create(AssemblyContext& context) {
  record_.canvas = context.ui.Canvas().gameObject().GetComponent<Canvas>();
  MakeSettingsScreen(context);
  MakeQuitQuestion(context);
  record_.navigation = context.scene.CreateObject("BackNavigation").AddComponent<BackNavigation>();
  MakeSaveProblem(context);
}

// Needs Create to have run, since settings_, the buttons and record_.navigation are dereferenced
// without a test.
void SettingsAssembly::Wire(AssemblyContext& context) {
  settings_->buzz = context.Of<CrossbowRecord>().headHitBuzz;
  WireSensitivity(context);
  WireNavigation(context);
}

// SettingsMenu sits on the screen object, while its widgets hang under the panel. Widget names
// repeat their layout path, so a renamed cell needs the same name in the layout.
void SettingsAssembly::MakeSettingsScreen(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& panel = Dialog(ui, "Settings");
  const std::string at = "Settings/Panel/";
  ui.MakeLabel(at + "Title", panel.transform());
  SettingsMenu& menu = ui.Screen("Settings").AddComponent<SettingsMenu>();
  const Ref<SettingsMenu> self(menu);
  menu.panel = panel.GetComponent<UiRect>();
  // Each cell: its caption, then its control.
  const auto cell = [&](const char* name) -> Transform& {
    GameObject& made = ui.Widget(at + name, panel.transform());
    ui.MakeLabel(at + name + "/Caption", made.transform());
    // Cells enter the list in the order they are made, and the two conditional ones are absent
    // rather than hidden: the list has 8 entries with neither vibration nor file transfer and 10
    // with both.
    menu.cells.emplace_back(made.GetComponent<UiRect>());
    return made.transform();
  };

  // The cell call is an argument, so the cell and its caption exist before MakeBar puts the bar
  // inside.
  volume_ = MakeBar(context, at + "VolumeCell/Volume", cell("VolumeCell"));
  SliderBinding& volume = volume_->gameObject().AddComponent<SliderBinding>();
  volume.slider = volume_;
  // The lambdas below keep this raw pointer, so the scene's Audio has to outlive the volume bar
  // and the effects button.
  Audio* audio = &context.scene.System<Audio>();
  volume.read = [audio] { return audio->MasterVolume(); };
  volume.write = [audio](float value) { audio->MasterVolume(value); };
  volume.Bind();
  menu.effectsButton = ui.MakeButton(at + "EffectsCell/EffectsButton", cell("EffectsCell"));
  menu.effectsButton->onClick.Add(self, &SettingsMenu::ToggleEffects);
  // The lit state is asked of Audio through a predicate, so there is no second copy of the setting
  // to keep in step.
  menu.effectsButton->OnWhen([audio] { return audio->EffectsOn(); });
  // Left without a binding for now: the HUD bar it follows belongs to another builder and is
  // reached in WireSensitivity.
  sensitivity_ = MakeBar(context, at + "SensitivityCell/Sensitivity", cell("SensitivityCell"));
  menu.invertAimButton = ui.MakeButton(at + "InvertAimCell/InvertAimButton", cell("InvertAimCell"));
  menu.invertAimButton->onClick.Add(self, &SettingsMenu::ToggleInvertAim);
  // Only where there is something to buzz (a phone's browser).
  if (context.scene.Service<Vibration>().Available()) {
    // On a device without vibration menu.vibrationButton is never set here, so code using it must
    // allow for an empty Ref.
    menu.vibrationButton = ui.MakeButton(at + "VibrationCell/VibrationButton", cell("VibrationCell"));
    menu.vibrationButton->onClick.Add(self, &SettingsMenu::ToggleVibration);
  }
  menu.frameRateButton = ui.MakeButton(at + "FrameRateCell/FrameRateButton", cell("FrameRateCell"));
  menu.frameRateButton->onClick.Add(self, &SettingsMenu::NextFrameRateCap);
  menu.qualityButton = ui.MakeButton(at + "QualityCell/QualityButton", cell("QualityCell"));
  menu.qualityButton->onClick.Add(self, &SettingsMenu::NextQuality);
  menu.frameTimeButton = ui.MakeButton(at + "FrameTimeCell/FrameTimeButton", cell("FrameTimeCell"));
  menu.frameTimeButton->onClick.Add(self, &SettingsMenu::ToggleFrameTime);
  Screen* screen = &context.scene.System<Screen>();
  menu.frameTimeButton->OnWhen([screen] { return screen->ShowsFrameTime(); });
  // Held in a reference because four widgets share this cell; calling cell again would make a
  // second one and list it twice.
  Transform& scale = cell("ScaleCell");
  menu.smallerButton = ui.MakeButton(at + "ScaleCell/SmallerButton", scale);
  menu.smallerButton->onClick.Add(self, &SettingsMenu::ScaleDown);
  menu.scaleText = ui.MakeLabel(at + "ScaleCell/Scale", scale);
  menu.largerButton = ui.MakeButton(at + "ScaleCell/LargerButton", scale);
  menu.largerButton->onClick.Add(self, &SettingsMenu::ScaleUp);
  menu.shownScaleText = ui.MakeLabel(at + "ScaleCell/ShownScale", scale);
  menu.shownScaleText->Color(Color{0.8f, 0.8f, 0.8f, 1.0f});
  // Only where the player can be handed a file (the browser): the desktop's save is a file.
  if (FileTransfer::Available()) {
    Transform& progress = cell("ProgressCell");
    ui.MakeButton(at + "ProgressCell/ExportButton", progress).onClick.Add(self, &SettingsMenu::ExportProgress);
    ui.MakeButton(at + "ProgressCell/ImportButton", progress).onClick.Add(self, &SettingsMenu::ImportProgress);
    // Set in this branch alone, so it stays unset where no file can be handed over.
    menu.transferText = ui.MakeLabel(at + "ProgressCell/Transfer", progress);
    menu.transferText->Color(Color{0.8f, 0.8f, 0.8f, 1.0f});
  }

  Button& back = ui.MakeButton(at + "BackButton", panel.transform());
  // Back goes through SettingsMenu::Close instead of Hide, and the same button is later given to
  // BackNavigation.
  back.onClick.Add(self, &SettingsMenu::Close);
  settingsBack_ = back;
  menu.canvas = record_.canvas;
  settings_ = menu;
  record_.settingsScreen = menu.gameObject();

  // This button lives on the start screen, but is made here because the screen it opens is.
  record_.settingsButton = ui.MakeButton("Menu/SettingsButton", ui.Screen("Menu").transform());
  record_.settingsButton->onClick.AddOn(record_.settingsScreen, Show);
}

// A bar that fills up to the value, as the HUD's does.
Slider& SettingsAssembly::MakeBar(AssemblyContext& context, const std::string& path, Transform& parent) {
  // Makes the bar without a range, value or binding; those are the caller's job. The Image and the
  // Slider share one object.
  GameObject& track = context.ui.Widget(path, parent);
  Image& bar = track.AddComponent<Image>();
  bar.Sprite("slider");
  bar.FillMethod(FillMethod::Horizontal);
  return track.AddComponent<Slider>();
}

// Cancel can act at once, as it just hides the dialog. Quit gets its action in WireNavigation,
// because Create makes BackNavigation after this call.
void SettingsAssembly::MakeQuitQuestion(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& panel = Dialog(ui, "QuitQuestion");
  ui.MakeLabel("QuitQuestion/Panel/Text", panel.transform());
  Button& quit = ui.MakeButton("QuitQuestion/Panel/QuitButton", panel.transform());
  Button& cancel = ui.MakeButton("QuitQuestion/Panel/CancelButton", panel.transform());
  GameObject& question = ui.Screen("QuitQuestion");
  cancel.onClick.AddOn(Ref<GameObject>(question), Hide);
  record_.quitQuestion = question;
  quitButton_ = quit;
  cancelButton_ = cancel;
}

// Shown by SaveProblemNotice while the store cannot keep progress.
void SettingsAssembly::MakeSaveProblem(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& panel = Dialog(ui, "SaveProblem");
  ui.MakeLabel("SaveProblem/Panel/Title", panel.transform());
  Label& text = ui.MakeLabel("SaveProblem/Panel/Text", panel.transform());
  Button& retry = ui.MakeButton("SaveProblem/Panel/RetryButton", panel.transform());
  saveProblemQuit_ = ui.MakeButton("SaveProblem/Panel/QuitButton", panel.transform());
  record_.saveProblem = ui.Screen("SaveProblem");
  // The notice has an object of its own, so hiding the dialog does not switch off the component
  // that shows it.
  SaveProblemNotice& notice = context.scene.CreateObject("SaveProblemNotice").AddComponent<SaveProblemNotice>();
  notice.dialog = record_.saveProblem;
  notice.text = text;
  notice.navigation = record_.navigation;
  retry.onClick.Add(Ref<SaveProblemNotice>(notice), &SaveProblemNotice::TryAgain);
}

void SettingsAssembly::WireSensitivity(AssemblyContext& context) {
  const FlowRecord& flow = context.Of<FlowRecord>();
  const CrossbowRecord& crossbow = context.Of<CrossbowRecord>();
  // The three views follow one source. Moving a pause bar to 0.4 writes 0.4 to the HUD bar, and
  // the other two views then read 0.4 from there. A pause bar missing from the flow record is
  // skipped in BindToSensitivity.
  for (const Ref<Slider>& view : {sensitivity_, flow.pauseSensitivity, flow.pauseScopeSensitivity})
    BindToSensitivity(view, crossbow.sensitivity);
  settings_->aim = crossbow.inputGun;
  if (flow.pauseSettingsButton) flow.pauseSettingsButton->onClick.AddOn(record_.settingsScreen, Show);
}

// Gives BackNavigation the screens along with the buttons that leave them, such as settings with
// Back, the shop with Close and the pause menu with Resume. A new screen that Escape should leave
// needs its entry here as well.
void SettingsAssembly::WireNavigation(AssemblyContext& context) {
  const FlowRecord& flow = context.Of<FlowRecord>();
  const ShopRecord& shop = context.Of<ShopRecord>();
  UiFactory& ui = context.ui;
  BackNavigation& navigation = *record_.navigation;
  navigation.quitQuestion = record_.quitQuestion;
  navigation.quitButton = quitButton_;
  navigation.cancelQuitButton = cancelButton_;
  // Both quit buttons, on the question and on the save problem's dialog, end in the same method.
  quitButton_->onClick.Add(record_.navigation, &BackNavigation::Quit);
  saveProblemQuit_->onClick.Add(record_.navigation, &BackNavigation::Quit);
  navigation.saveProblem = record_.saveProblem;
  navigation.settingsScreen = record_.settingsScreen;
  navigation.settingsBackButton = settingsBack_;
  navigation.shopScreen = shop.shopScreen;
  navigation.shopCloseButton = shop.shopCloseButton;
  // These come by screen name and not from a record, so the names must match those in the layout.
  navigation.cardMenus = {ui.Screen("MenuCards1"), ui.Screen("MenuCards2"), ui.Screen("MenuCards3")};
  // The hints are copied out of the tutorial at this moment, so they have to be set on it before
  // this runs.
  if (const Ref<TutorialManager> tutorial = flow.tutorial)
    navigation.screenHints = {tutorial->inputTut, tutorial->animTut, tutorial->shotTut};
  // Tested because a member is read through the Ref; the plain Ref copies around it need no test,
  // as an empty one is just passed on.
  if (flow.rewardedMenu) navigation.endScreen = flow.rewardedMenu->BackgroundImage;
  navigation.rewardPanel = flow.rewardPanel;
  navigation.continueButton = flow.continueButton;
  navigation.pauseMenu = flow.pauseMenu;
  navigation.resumeButton = flow.resumeButton;
  navigation.hud = flow.hud;
  navigation.pauseButton = flow.pauseButton;
  navigation.menu = flow.menu;
}

}  // namespace ck
