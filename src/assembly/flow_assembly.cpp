#include "assembly/flow_assembly.h"

#include "assembly/scene_record.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "battlefield/base_manager.h"
#include "battlefield/wawe_spawner.h"
#include "flow/hint_gesture.h"
#include "flow/money_manager.h"
#include "flow/panel_pop_in.h"
#include "flow/rewarded_menu.h"
#include "flow/slider_save.h"
#include "flow/stopping_entering_menu.h"
#include "flow/system_manager.h"
#include "flow/tutorial_manager.h"
#include "platform/audio/audio.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace ck {

void FlowAssembly::Create(AssemblyContext& context) {
  context.record.menu = context.ui.Screen("Menu");
  context.record.hud = context.ui.Screen("Hud");
  MakeMoney(context);
  MakeEndScreen(context);
  MakeSystem(context);
  context.record.playButton =
      context.ui.MakeButton("PlayButton", context.record.menu->transform(), UiAnchor::kBottom, {0, 140}, "Play");
  MakePauseMenu(context);
  MakeTutorial(context);
}

void FlowAssembly::Wire(AssemblyContext& context) {
  WireEndScreen(context);
  WireRunButtons(context);
  WireTutorial(context);
  WirePauseMenu(context);
}

void FlowAssembly::MakeMoney(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  SceneRecord& record = context.record;
  Label& menuLabel = ui.MakeLabel("MoneyMenu", record.menu->transform(), UiAnchor::kTopRight, {-160, -60}, "0");
  Label& gameLabel = ui.MakeLabel("MoneyGame", record.hud->transform(), UiAnchor::kTopRight, {-160, -60}, "0");
  MoneyManager& money = context.scene.CreateObject("MoneyManager").AddComponent<MoneyManager>();
  money._textMoneyMenu = menuLabel;
  money._textMoneyGame = gameLabel;
  record.money = money;
}

void FlowAssembly::MakeEndScreen(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& screen = ui.Screen("EndScreen");
  background_ = ui.Widget("Background", screen.transform(), UiAnchor::kCentre, {0, 0}, {1920, 1080});
  background_->AddComponent<Image>().Tint(Color{0.0f, 0.0f, 0.0f, 0.6f});
  background_->SetActive(false);
  GameObject& winText =
      ui.MakeLabel("WinText", screen.transform(), UiAnchor::kCentre, {0, 200}, "<color=green>Victory!", 96.0f)
          .gameObject();
  winText.SetActive(false);
  GameObject& failText = ui.MakeLabel("FailText", screen.transform(), UiAnchor::kCentre, {0, 200},
                                      "<color=red>The keep has fallen", 96.0f)
                             .gameObject();
  failText.SetActive(false);

  GameObject& panel = ui.Widget("RewardPanel", screen.transform(), UiAnchor::kCentre, {0, -40}, {900, 500});
  panel.AddComponent<Image>().Tint(Color{0.1f, 0.1f, 0.15f, 0.9f});
  ui.MakeLabel("EarningsCaption", panel.transform(), UiAnchor::kTop, {0, -70}, "Coins earned", 48.0f);
  Label& earnings = ui.MakeLabel("Earnings", panel.transform(), UiAnchor::kCentre, {0, 30}, "0", 72.0f);
  context.record.continueButton =
      ui.MakeButton("ContinueButton", panel.transform(), UiAnchor::kBottom, {-200, 90}, "Continue");
  Button& triple = ui.MakeButton("TripleRewardButton", panel.transform(), UiAnchor::kBottom, {200, 90}, "Triple it");
  GameObject& marker =
      ui.Widget("TripleRewardVideoMarker", triple.transform(), UiAnchor::kTopRight, {-22, -22}, {36, 36});
  marker.AddComponent<Image>().Sprite("video_marker");
  context.record.tripleRewardButton = triple;
  panel.SetActive(false);
  context.record.rewardPanel = panel;

  RewardedMenu& menu = screen.AddComponent<RewardedMenu>();
  Animator& animator = screen.AddComponent<Animator>();
  animator.Controller(context.tuning.animations.endScreen);
  animator.BindEvent("EndGame", Ref<RewardedMenu>(menu), &RewardedMenu::EndGame);
  menu.animator = animator;
  menu.Money = earnings;
  menu.RewardedMenuObject = panel;
  menu.BackgroundImage = background_;
  menu.WinText = winText;
  menu.FailText = failText;
  menu.TripleRewardButton = triple.gameObject();
  context.record.rewardedMenu = menu;
}

void FlowAssembly::MakeSystem(AssemblyContext& context) {
  context.record.system = context.scene.CreateObject("SystemManager").AddComponent<SystemManager>();
}

void FlowAssembly::WireEndScreen(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  RewardedMenu& menu = *context.record.rewardedMenu;
  menu.MenuCards1 = ui.Screen("MenuCards1");
  menu.MenuCards2 = ui.Screen("MenuCards2");
  menu.MenuCards3 = ui.Screen("MenuCards3");
  menu.spawner = context.record.spawner;
  context.record.system->CardsMenu = ui.Screen("MenuCards1");
  context.record.system->AdBonusMenu = ui.Screen("MenuCards2");
}

// A run starts from the menu's play button and ends on the end screen; its continue
// button clears the run and brings the menu back.
void FlowAssembly::WireRunButtons(AssemblyContext& context) {
  const SceneRecord& record = context.record;
  SceneEvent& play = record.playButton->onClick;
  play.Add(record.rewardedMenu, &RewardedMenu::StartGame);
  play.Add(record.tutorial, &TutorialManager::StartTut);  // the wave, or the hints before wave 0
  play.AddOn(record.menu, [](GameObject& menu) { menu.SetActive(false); });
  play.AddOn(record.hud, [](GameObject& hud) { hud.SetActive(true); });

  SceneEvent& next = record.continueButton->onClick;
  next.Add(record.system, &SystemManager::Restart);
  next.Add(record.system, &SystemManager::OnTime);
  next.Add(record.base, &BaseManager::Reset);
  for (Ref<GameObject> shown : {record.rewardPanel, background_, Ref<GameObject>(record.rewardedMenu->gameObject())}) {
    next.AddOn(shown, [](GameObject& object) { object.SetActive(false); });
  }
  next.AddOn(record.menu, [](GameObject& menu) { menu.SetActive(true); });
}

namespace {

constexpr Color kHintBox{0.05f, 0.07f, 0.12f, 0.82f};
constexpr Color kHintText{1.0f, 0.96f, 0.75f, 1.0f};

void Hide(GameObject& object) { object.SetActive(false); }

GameObject& FullScreen(UiFactory& ui, GameObject& parent, const std::string& name) {
  return ui.Widget(name, parent.transform(), UiAnchor::kCentre, {0, 0}, {1920, 1080});
}

// A label that lets presses through to what lies below (hints 4 and 5 point at buttons).
Label& PassThrough(Label& label) {
  label.RaycastTarget(false);
  return label;
}

}  // namespace

// The five hints sit on a screen above every other, so they show over the pause menu.
void FlowAssembly::MakeTutorial(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  SceneRecord& record = context.record;
  GameObject& screen = ui.MakeScreen("Tutorial", true);
  tutorialScreen_ = screen;
  TutorialManager& tutorial = screen.AddComponent<TutorialManager>();
  record.tutorial = tutorial;

  // The areas that take the gesture come first, so the caption and the hand draw on top.
  GameObject& aim = ui.MakePanel("HintAim", screen.transform(), false);
  record.aimHint = FullScreen(ui, aim, "HintAimArea").AddComponent<DragArea>();
  MakeHint(context, aim, "Drag across the screen to aim the crossbow", "");
  MakeHand(context, aim, static_cast<int>(HintGesture::Kind::Slide), {-300, -120}, {300, -120});

  GameObject& demo = ui.MakePanel("HintDemo", screen.transform(), false);
  record.demoHint = FullScreen(ui, demo, "HintDemoArea").AddComponent<Button>();
  MakeHint(context, demo, "Watch the crossbow draw and load a bolt", "Tap to go on");
  MakeHand(context, demo, static_cast<int>(HintGesture::Kind::Press), {0, -140}, {0, -140});

  GameObject& shot = ui.MakePanel("HintShot", screen.transform(), false);
  record.shootHint = FullScreen(ui, shot, "HintShotArea").AddComponent<Button>();
  MakeHint(context, shot, "Hold a finger on the screen to shoot", "Let go to stop");
  MakeHand(context, shot, static_cast<int>(HintGesture::Kind::Press), {0, -140}, {0, -140});

  // Hints 4 and 5 let presses through to the buttons they point at.
  GameObject& pause = ui.MakePanel("HintPause", screen.transform(), false);
  MakeHint(context, pause, "Tap the pause button, up on the right", "");
  MakeHand(context, pause, static_cast<int>(HintGesture::Kind::Press), {850, 240}, {850, 240});

  GameObject& menu = ui.MakePanel("HintPauseMenu", screen.transform(), false);
  MakeHint(context, menu, "The pause menu: volume, sensitivity, restart, the shop",
           "Tap Resume to meet the first wave");
  MakeHand(context, menu, static_cast<int>(HintGesture::Kind::Press), {-200, 120}, {-200, 120});

  tutorial.inputTut = aim;
  tutorial.animTut = demo;
  tutorial.shotTut = shot;
  tutorial.PauseTut = pause;
  tutorial.PauseMenuTut = menu;

  // On the menu while the tutorial is pending: a badge on Play and a note under it.
  GameObject& badge =
      ui.Widget("TutorialBadge", record.playButton->transform(), UiAnchor::kTopRight, {-10, -10}, {44, 44});
  Image& badgeImage = badge.AddComponent<Image>();
  badgeImage.Sprite("button");
  badgeImage.Tint(Color{1.0f, 0.95f, 0.2f, 1.0f});
  badgeImage.RaycastTarget(false);
  tutorial.image = badgeImage;
  tutorial.cnopca =
      PassThrough(ui.MakeLabel("TutorialNote", record.menu->transform(), UiAnchor::kBottom, {0, 40},
                               "First time? Play walks you through the controls", 30.0f))
          .gameObject();
}

void FlowAssembly::MakeHint(AssemblyContext& context, GameObject& hint, const char* line1, const char* line2) {
  UiFactory& ui = context.ui;
  const std::string name = hint.Name();
  GameObject& box = ui.Widget(name + "Box", hint.transform(), UiAnchor::kTop, {0, -170}, {1300, 170});
  Image& boxImage = box.AddComponent<Image>();
  boxImage.Tint(kHintBox);
  boxImage.RaycastTarget(false);
  PassThrough(ui.MakeLabel(name + "Text", box.transform(), UiAnchor::kCentre, {0, *line2 ? 30 : 0},
                           line1, 44.0f))
      .Color(kHintText);
  if (*line2)
    PassThrough(ui.MakeLabel(name + "More", box.transform(), UiAnchor::kCentre, {0, -35}, line2, 34.0f))
        .Color(kHintText);
}

// A pointing hand over a ring where the finger touches.
void FlowAssembly::MakeHand(AssemblyContext& context, GameObject& hint, int kind, glm::vec2 from, glm::vec2 to) {
  UiFactory& ui = context.ui;
  GameObject& hand = ui.Widget(hint.Name() + "Hand", hint.transform(), UiAnchor::kCentre, from, {160, 200});
  GameObject& ring = ui.Widget(hint.Name() + "Touch", hand.transform(), UiAnchor::kTop, {0, -10}, {90, 90});
  Image& ringImage = ring.AddComponent<Image>();
  ringImage.Sprite("hit_marker");
  ringImage.RaycastTarget(false);
  PassThrough(ui.MakeLabel(hint.Name() + "Finger", hand.transform(), UiAnchor::kCentre, {0, -40},
                           "\u261D", 150.0f));
  HintGesture& gesture = hand.AddComponent<HintGesture>();
  gesture.kind = static_cast<HintGesture::Kind>(kind);
  gesture.from = from;
  gesture.to = to;
}

void FlowAssembly::MakePauseMenu(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  SceneRecord& record = context.record;
  record.pauseButton =
      ui.MakeButton("PauseButton", record.hud->transform(), UiAnchor::kTopRight, {-110, -190}, "II", {120, 120});

  GameObject& screen = ui.MakeScreen("PauseMenu", false);
  record.pauseMenu = screen;
  GameObject& backdrop = ui.Widget("PauseBackdrop", screen.transform(), UiAnchor::kCentre, {0, 0}, {1920, 1080});
  backdrop.AddComponent<Image>().Tint(Color{0.0f, 0.0f, 0.0f, 0.55f});
  GameObject& panel = ui.Widget("PausePanel", screen.transform(), UiAnchor::kCentre, {0, 0}, {1000, 760});
  panel.AddComponent<Image>().Tint(Color{0.1f, 0.1f, 0.15f, 0.95f});
  PanelPopIn& popIn = panel.AddComponent<PanelPopIn>();
  popIn.companion = backdrop;
  ui.MakeLabel("PauseTitle", panel.transform(), UiAnchor::kTop, {0, -70}, "Paused", 64.0f);
  record.resumeButton = ui.MakeButton("ResumeButton", panel.transform(), UiAnchor::kCentre, {-200, 180}, "Resume");
  restartButton_ = ui.MakeButton("RestartButton", panel.transform(), UiAnchor::kCentre, {200, 180}, "Restart");
  settingsButton_ = ui.MakeButton("SettingsButton", panel.transform(), UiAnchor::kCentre, {-200, 40}, "Settings");
  shopButton_ = ui.MakeButton("ShopButton", panel.transform(), UiAnchor::kCentre, {200, 40}, "Shop");

  GameObject& settings = ui.Widget("PauseSettings", panel.transform(), UiAnchor::kBottom, {0, 180}, {900, 300});
  pauseSettings_ = settings;
  Slider& volume = MakeSlider(context, "VolumeSlider", settings.transform(), {0, 100}, "Volume");
  volume.Value(1.0f);
  Scene* scene = &context.scene;
  volume.onValueChanged.Add([scene](float value) { scene->System<Audio>().MasterVolume(value); });
  Slider& aim = MakeSlider(context, "SensitivitySlider", settings.transform(), {0, 0}, "Aim sensitivity");
  Slider& scope = MakeSlider(context, "ScopeSensitivitySlider", settings.transform(), {0, -100}, "Scope sensitivity");
  aim.Value(0.5f);
  scope.Value(0.5f);
  SliderSave& inStep = settings.AddComponent<SliderSave>();
  inStep._slider1 = aim;
  inStep._slider2 = scope;
  aim.onValueChanged.Add([save = Ref<SliderSave>(inStep)](float) {
    if (save) save->Slider();
  });
  settings.SetActive(false);
}

Slider& FlowAssembly::MakeSlider(AssemblyContext& context, const char* name, Transform& parent, glm::vec2 position,
                                 const char* caption) {
  UiFactory& ui = context.ui;
  ui.MakeLabel(std::string(name) + "Caption", parent, UiAnchor::kCentre, position + glm::vec2(-260, 0), caption, 34.0f);
  GameObject& track = ui.Widget(name, parent, UiAnchor::kCentre, position + glm::vec2(170, 0), {460, 44});
  Image& fill = track.AddComponent<Image>();
  fill.Sprite("button");
  fill.FillMethod(FillMethod::Horizontal);
  Slider& slider = track.AddComponent<Slider>();
  slider.onValueChanged.Add([image = Ref<Image>(fill), rail = Ref<Slider>(slider)](float) {
    if (image && rail) image->FillAmount(rail->NormalizedValue());
  });
  return slider;
}

void FlowAssembly::WireTutorial(AssemblyContext& context) {
  const SceneRecord& record = context.record;
  TutorialManager& tutorial = *record.tutorial;
  tutorial.spawner = record.spawner;
  tutorial.baseManager = record.base;
  if (record.spawner) record.spawner->tutorialManager = tutorial.gameObject();
  record.aimHint->onEndDrag.Add([tutorial = record.tutorial](PointerEventData) {
    if (tutorial) tutorial->InputTut();
  });
  record.demoHint->onClick.Add(record.tutorial, &TutorialManager::AnimTut);
  record.shootHint->onClick.Add(record.tutorial, &TutorialManager::ShotTut);
}

// The pause menu pauses the game as it opens, except during the hints: no wave runs
// then, and the hints' steps wait in game time.
void FlowAssembly::WirePauseMenu(AssemblyContext& context) {
  const SceneRecord& record = context.record;
  const Ref<TutorialManager> tutorial = record.tutorial;
  const Ref<SystemManager> system = record.system;
  GameObject& menu = *record.pauseMenu;
  menu.AddComponent<StoppingEnteringMenu>().onEnter.Add([tutorial, system] {
    if (system && !(tutorial && tutorial->InHints())) system->PauseTime();
  });

  SceneEvent& pause = record.pauseButton->onClick;
  pause.AddOn(record.pauseMenu, [](GameObject& shown) { shown.SetActive(true); });
  pause.Add(tutorial, &TutorialManager::PauseButton);

  SceneEvent& resume = record.resumeButton->onClick;
  resume.AddOn(record.pauseMenu, Hide);
  resume.Add(system, &SystemManager::ContinueTime);
  resume.Add(tutorial, &TutorialManager::MenuPauseS);

  settingsButton_->onClick.AddOn(pauseSettings_, [](GameObject& settings) {
    settings.SetActive(!settings.ActiveSelf());
  });

  // Restart and Shop leave the run: what a finished run's clean-up does, without an outcome.
  const auto leaveRun = [&record, tutorial](SceneEvent& event) {
    event.AddOn(record.spawner, [](WaweSpawner& spawner) { spawner.SetActive(false); });
    event.Add(record.system, &SystemManager::Restart);
    event.Add(record.system, &SystemManager::OnTime);
    event.Add(record.base, &BaseManager::Reset);
    event.AddOn(record.pauseMenu, Hide);
    event.AddOn(tutorial, [](TutorialManager& hints) {
      for (const Ref<GameObject>& hint : {hints.inputTut, hints.animTut, hints.shotTut, hints.PauseTut, hints.PauseMenuTut})
        if (hint) hint->SetActive(false);
    });
  };
  SceneEvent& restart = restartButton_->onClick;
  leaveRun(restart);
  restart.Add(record.rewardedMenu, &RewardedMenu::StartGame);
  restart.Add(tutorial, &TutorialManager::StartTut);

  SceneEvent& shop = shopButton_->onClick;
  leaveRun(shop);
  shop.AddOn(record.hud, Hide);
  shop.AddOn(record.menu, [](GameObject& shown) { shown.SetActive(true); });
}

}  // namespace ck
