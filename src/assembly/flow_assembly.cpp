#include "assembly/flow_assembly.h"

#include "assembly/scene_record.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "attacks/brevno.h"
#include "attacks/mine.h"
#include "attacks/molnia.h"
#include "battlefield/base_manager.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/card.h"
#include "crossbow/hit_zone_caption.h"
#include "crossbow/scrope.h"
#include "flow/animation_events.h"
#include "flow/end_screen_summary.h"
#include "flow/example.h"
#include "platform/ui/flash_image.h"
#include "platform/ui/hint_gesture.h"
#include "flow/keep_caption.h"
#include "flow/money_manager.h"
#include "flow/panel_pop_in.h"
#include "platform/ui/rising_text.h"
#include "flow/rewarded_menu.h"
#include "platform/ui/slider_binding.h"
#include "flow/slider_save.h"
#include "flow/stopping_entering_menu.h"
#include "flow/system_manager.h"
#include "flow/tutorial_manager.h"
#include "flow/wave_caption.h"
#include "assembly/layout_tuning.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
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
  MakeHudFrames(context);  // first, so the HUD's texts draw on their panels
  MakeStartScreen(context);
  MakeMoney(context);
  MakeEndScreen(context);
  MakeSystem(context);
  context.record.playButton = context.ui.MakeButton("Menu/PlayButton", context.record.menu->transform());
  MakePauseMenu(context);
  MakeTutorial(context);
}

void FlowAssembly::Wire(AssemblyContext& context) {
  WireEndScreen(context);
  WireRunButtons(context);
  WireTutorial(context);
  WirePauseMenu(context);
  WireScreens(context);
}

void FlowAssembly::MakeMoney(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  SceneRecord& record = context.record;
  Label& menuLabel = ui.MakeLabel("Menu/CoinPanel/MoneyMenu", *menuCoins_);
  Label& gameLabel = ui.MakeLabel("Hud/CoinPanel/MoneyGame", *hudCoins_);
  MoneyManager& money = context.scene.CreateObject("MoneyManager").AddComponent<MoneyManager>();
  money._textMoneyMenu = menuLabel;
  money._textMoneyGame = gameLabel;
  record.money = money;
}

void FlowAssembly::MakeEndScreen(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  GameObject& screen = ui.Screen("EndScreen");
  background_ = ui.Widget("EndScreen/Background", screen.transform());
  background_->AddComponent<Image>().Tint(Color{0.0f, 0.0f, 0.0f, 0.6f});
  background_->SetActive(false);
  GameObject& winText = ui.MakeLabel("EndScreen/WinText", screen.transform()).gameObject();
  winText.SetActive(false);
  GameObject& failText = ui.MakeLabel("EndScreen/FailText", screen.transform()).gameObject();
  failText.SetActive(false);

  GameObject& panel = ui.Widget("EndScreen/RewardPanel", screen.transform());
  panel.AddComponent<Image>().Tint(Color{0.1f, 0.1f, 0.15f, 0.9f});
  ui.MakeLabel("EndScreen/RewardPanel/EarningsCaption", panel.transform());
  Label& earnings = ui.MakeLabel("EndScreen/RewardPanel/Earnings", panel.transform());
  context.record.continueButton = ui.MakeButton("EndScreen/RewardPanel/ContinueButton", panel.transform());
  Button& triple = ui.MakeButton("EndScreen/RewardPanel/TripleRewardButton", panel.transform());
  ui.Widget("EndScreen/RewardPanel/TripleRewardButton/Marker", triple.transform())
      .AddComponent<Image>()
      .Sprite("video_marker");
  context.record.tripleRewardButton = triple;
  MakeEndSummary(context, panel);
  panel.SetActive(false);
  context.record.rewardPanel = panel;

  RewardedMenu& menu = screen.AddComponent<RewardedMenu>();
  Animator& animator = screen.AddComponent<Animator>();
  animator.Controller(context.tuning.animations.endScreen);
  // The presentation's clips fire their events by name through the screen's action lists.
  AnimationEvents& events = screen.AddComponent<AnimationEvents>();
  EventAnim endGame{"EndGame", {}};
  endGame.event.Add(Ref<RewardedMenu>(menu), &RewardedMenu::EndGame);
  events.events.push_back(std::move(endGame));
  animator.Event("EndGame").AddOn(Ref<AnimationEvents>(events), [](AnimationEvents& named) { named.Event("EndGame"); });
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
  SystemManager& system = context.scene.CreateObject("SystemManager").AddComponent<SystemManager>();
  // What a finished run leaves behind, cleared before the next: the enemies, the bonus
  // spheres and the automatic attacks' mines, logs and balls of lightning.
  system.RemovesLeftovers<Sticman, Card, Mine, Brevno, Molnia>();
  context.record.system = system;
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
  for (const Ref<GameObject>& shown : {record.rewardPanel, background_, Ref<GameObject>(record.rewardedMenu->gameObject())}) {
    next.AddOn(shown, [](GameObject& object) { object.SetActive(false); });
  }
  next.AddOn(record.menu, [](GameObject& menu) { menu.SetActive(true); });
}

namespace {

constexpr Color kHintBox{0.05f, 0.07f, 0.12f, 0.82f};
constexpr Color kHintText{1.0f, 0.96f, 0.75f, 1.0f};

void Hide(GameObject& object) { object.SetActive(false); }

// Over the whole of its parent.
void Stretch(UiRect& rect) {
  rect.AnchorMin({0.0f, 0.0f});
  rect.AnchorMax({1.0f, 1.0f});
  rect.SizeDelta({0.0f, 0.0f});
  rect.AnchoredPosition({0.0f, 0.0f});
}
void Show(GameObject& object) { object.SetActive(true); }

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
  GameObject& screen = ui.Screen("Tutorial");
  tutorialScreen_ = screen;
  TutorialManager& tutorial = screen.AddComponent<TutorialManager>();
  record.tutorial = tutorial;

  // The areas that take a gesture come first, so the caption and the hand draw on top.
  GameObject& aim = MakeHint(context, "HintAim");
  GameObject& demo = MakeHint(context, "HintDemo");
  GameObject& shot = MakeHint(context, "HintShot");
  // Hints 4 and 5 let presses through to the buttons their hands point at.
  GameObject& pause = MakeHint(context, "HintPause", record.pauseButton.Get());
  GameObject& menu = MakeHint(context, "HintPauseMenu", record.resumeButton.Get());
  record.aimHint = aim.transform().Children().front()->gameObject().GetComponent<DragArea>();
  record.demoHint = demo.transform().Children().front()->gameObject().GetComponent<Button>();
  record.shootHint = shot.transform().Children().front()->gameObject().GetComponent<Button>();
  tutorial.inputTut = aim;
  tutorial.animTut = demo;
  tutorial.shotTut = shot;
  tutorial.PauseTut = pause;
  tutorial.PauseMenuTut = menu;
  // Opening hint 1 sets the tutorial's run up (the crossbow's demonstration pace, a sturdy
  // base for wave 0), whichever control opened it.
  aim.AddComponent<StoppingEnteringMenu>().onEnter.Add(record.tutorial, &TutorialManager::StartTutorial);
  // The hints in order, as the scene keeps such lists.
  Example& hints = screen.AddComponent<Example>();
  hints.name = "Hints";
  hints.objects = {aim, demo, shot, pause, menu};

  // On the menu while the tutorial is pending: a badge on Play and a note under it.
  Image& badge = ui.Widget("Menu/PlayButton/TutorialBadge", record.playButton->transform()).AddComponent<Image>();
  badge.Sprite("button");
  badge.Tint(Color{1.0f, 0.95f, 0.2f, 1.0f});
  badge.RaycastTarget(false);
  tutorial.image = badge;
  tutorial.cnopca = PassThrough(ui.MakeLabel("Menu/TutorialNote", record.menu->transform())).gameObject();
}

// A hint: its gesture area (if it takes the gesture itself), its text in a box, and a
// pointing hand over a ring where the finger touches, acting the gesture out.
GameObject& FlowAssembly::MakeHint(AssemblyContext& context, const std::string& name, Button* target) {
  UiFactory& ui = context.ui;
  const std::string path = "Tutorial/" + name;
  GameObject& hint = ui.MakePanel(name, tutorialScreen_->transform(), false);
  const WidgetLayout& layout = ui.Layout(path);
  hint.GetComponent<UiRect>()->MinimumSize(layout.minimumSize);  // that of the screen it is shown over
  const auto has = [&layout](const char* child) {
    for (const WidgetLayout& widget : layout.widgets)
      if (widget.name == child) return true;
    return false;
  };
  if (has("Area")) {
    GameObject& area = ui.Widget(path + "/Area", hint.transform());
    Stretch(*area.GetComponent<UiRect>());  // the whole screen takes the gesture, whatever its shape
    if (name == "HintAim") {
      area.AddComponent<DragArea>();
    } else {
      area.AddComponent<Button>();
    }
  }
  GameObject& box = ui.Widget(path + "/Box", hint.transform());
  Image& boxImage = box.AddComponent<Image>();
  boxImage.Tint(kHintBox);
  boxImage.RaycastTarget(false);
  PassThrough(ui.MakeLabel(path + "/Box/Text", box.transform())).Color(kHintText);
  if (layout.Child("Box").widgets.size() > 1) PassThrough(ui.MakeLabel(path + "/Box/More", box.transform())).Color(kHintText);

  GameObject& hand = ui.Widget(path + "/Hand", hint.transform());
  Image& touch = ui.Widget(path + "/Hand/Touch", hand.transform()).AddComponent<Image>();
  touch.Sprite("hit_marker");
  touch.RaycastTarget(false);
  PassThrough(ui.MakeLabel(path + "/Hand/Finger", hand.transform()));
  HintGesture& gesture = hand.AddComponent<HintGesture>();
  const WidgetLayout& handLayout = layout.Child("Hand");
  gesture.from = handLayout.position;
  gesture.to = handLayout.position;
  if (target) gesture.target = Ref<UiRect>(target->gameObject().GetComponent<UiRect>());
  for (const WidgetLayout& widget : handLayout.widgets) {
    if (widget.name != "SlideTo") continue;
    gesture.kind = HintGesture::Kind::Slide;
    gesture.to = widget.position;
  }
  return hint;
}

void FlowAssembly::MakePauseMenu(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  SceneRecord& record = context.record;
  record.pauseButton = ui.MakeButton("Hud/PauseButton", record.hud->transform());

  GameObject& screen = ui.Screen("PauseMenu");
  record.pauseMenu = screen;
  GameObject& backdrop = ui.Widget("PauseMenu/Backdrop", screen.transform());
  Stretch(*backdrop.GetComponent<UiRect>());  // dims the whole screen, whatever its shape
  backdrop.AddComponent<Image>().Tint(Color{0.0f, 0.0f, 0.0f, 0.55f});
  GameObject& panel = ui.Widget("PauseMenu/Panel", screen.transform());
  panel.AddComponent<Image>().Tint(Color{0.1f, 0.1f, 0.15f, 0.95f});
  panel.AddComponent<PanelPopIn>().companion = backdrop;
  ui.MakeLabel("PauseMenu/Panel/Title", panel.transform());
  record.resumeButton = ui.MakeButton("PauseMenu/Panel/ResumeButton", panel.transform());
  restartButton_ = ui.MakeButton("PauseMenu/Panel/RestartButton", panel.transform());
  record.pauseSettingsButton = ui.MakeButton("PauseMenu/Panel/SettingsButton", panel.transform());
  shopButton_ = ui.MakeButton("PauseMenu/Panel/ShopButton", panel.transform());

  // The quick settings under the buttons; the Settings button opens all of them.
  GameObject& settings = ui.Widget("PauseMenu/Panel/Settings", panel.transform());
  Slider& volume = MakeSlider(context, "PauseMenu/Panel/Settings/Volume", settings.transform());
  SliderBinding& volumeView = volume.gameObject().AddComponent<SliderBinding>();
  volumeView.slider = volume;
  Audio* audio = &context.scene.System<Audio>();
  volumeView.read = [audio] { return audio->MasterVolume(); };
  volumeView.write = [audio](float value) { audio->MasterVolume(value); };
  volumeView.Bind();
  // Views of the one aim sensitivity (the settings assembly binds them to it).
  Slider& aim = MakeSlider(context, "PauseMenu/Panel/Settings/Sensitivity", settings.transform());
  Slider& scope = MakeSlider(context, "PauseMenu/Panel/Settings/ScopeSensitivity", settings.transform());
  SliderSave& inStep = settings.AddComponent<SliderSave>();
  inStep._slider1 = aim;
  inStep._slider2 = scope;
  aim.onValueChanged.Add([save = Ref<SliderSave>(inStep)](float) {
    if (save) save->Slider();
  });
  record.pauseSensitivity = aim;
  record.pauseScopeSensitivity = scope;
}

// A caption, then a bar that fills up to the value.
Slider& FlowAssembly::MakeSlider(AssemblyContext& context, const std::string& path, Transform& parent) {
  UiFactory& ui = context.ui;
  ui.MakeLabel(path + "Caption", parent);
  GameObject& track = ui.Widget(path, parent);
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
  if (record.scrope) tutorial.animatorCrossBow = record.scrope->animator;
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
  record.pauseMenu->AddComponent<StoppingEnteringMenu>().onEnter.Add([tutorial, system] {
    if (system && !(tutorial && tutorial->InHints())) system->PauseTime();
  });

  SceneEvent& pause = record.pauseButton->onClick;
  pause.AddOn(record.pauseMenu, Show);
  pause.Add(tutorial, &TutorialManager::PauseButton);

  SceneEvent& resume = record.resumeButton->onClick;
  resume.AddOn(record.pauseMenu, Hide);
  resume.Add(system, &SystemManager::ContinueTime);
  resume.Add(tutorial, &TutorialManager::MenuPauseS);

  // Restart and Shop leave the run: what a finished run's clean-up does, without an outcome.
  const auto leaveRun = [&record, tutorial](SceneEvent& event) {
    event.AddOn(record.spawner, [](WaweSpawner& spawner) { spawner.SetActive(false); });
    event.Add(record.system, &SystemManager::Restart);
    event.Add(record.system, &SystemManager::OnTime);
    event.Add(record.base, &BaseManager::Reset);
    event.Add(record.scrope, &Scrope::Reset);  // as Continue does: the tutorial's pace goes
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

  // Shop: back to the menu, then as if its Shop button were pressed.
  SceneEvent& shop = shopButton_->onClick;
  leaveRun(shop);
  shop.AddOn(record.hud, Hide);
  shop.AddOn(record.menu, Show);
  shop.AddOn(record.shopButton, [](Button& open) { open.onClick.Invoke(); });
}

}  // namespace ck

namespace ck {

namespace {

constexpr const char* kPanelSprite = "hud_panel";

// Decoration over the battlefield: it must never take the aiming finger.
Image& Decoration(GameObject& object, const char* sprite) {
  Image& image = object.AddComponent<Image>();
  image.Sprite(sprite);
  image.RaycastTarget(false);
  return image;
}

Label& Caption(Label& label, Color color) {
  label.RaycastTarget(false);
  label.Color(color);
  return label;
}

constexpr Color kCaption{0.85f, 0.88f, 0.95f, 1.0f};

}  // namespace

// Dark rounded panels under the HUD's numbers, with an icon or a caption naming each:
// the keep's hits, the wave, the level and the coins read on a bright sky as on grass.
void FlowAssembly::MakeHudFrames(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  Transform& hud = context.record.hud->transform();
  GameObject& keep = ui.Widget("Hud/KeepPanel", hud);
  Decoration(keep, kPanelSprite);
  Decoration(ui.Widget("Hud/KeepPanel/KeepIcon", keep.transform()), "keep");
  keepCaption_ = keep.AddComponent<KeepCaption>();
  keepCaption_->label = Caption(ui.MakeLabel("Hud/KeepPanel/Caption", keep.transform()), kCaption);
  GameObject& wave = ui.Widget("Hud/WavePanel", hud);
  Decoration(wave, kPanelSprite);
  Caption(ui.MakeLabel("Hud/WavePanel/Caption", wave.transform()), kCaption);
  Decoration(ui.Widget("Hud/LevelPanel", hud), kPanelSprite);
  GameObject& coins = ui.Widget("Hud/CoinPanel", hud);
  Decoration(coins, kPanelSprite);
  Decoration(ui.Widget("Hud/CoinPanel/CoinIcon", coins.transform()), "coin");
  hudCoins_ = coins.transform();

  Label& zone = Caption(ui.MakeLabel("Hud/HitZone", hud), Color::White());
  RisingText& rising = zone.gameObject().AddComponent<RisingText>();
  rising.label = zone;
  rising.rise = 50.0f;
  rising.duration = Seconds{0.7};
  zone.gameObject().SetActive(false);
  hud.gameObject().AddComponent<HitZoneCaption>().text = rising;
}

// The start screen: the title, the wave the next run plays and the balance.
void FlowAssembly::MakeStartScreen(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  Transform& menu = context.record.menu->transform();
  Caption(ui.MakeLabel("Menu/Title", menu), Color{1.0f, 0.93f, 0.70f, 1.0f});
  GameObject& wavePanel = ui.Widget("Menu/WavePanel", menu);
  Decoration(wavePanel, kPanelSprite);
  WaveCaption& caption = wavePanel.AddComponent<WaveCaption>();
  caption.label = Caption(ui.MakeLabel("Menu/WavePanel/Wave", wavePanel.transform()), Color::White());
  waveCaption_ = caption;
  GameObject& coins = ui.Widget("Menu/CoinPanel", menu);
  Decoration(coins, kPanelSprite);
  Decoration(ui.Widget("Menu/CoinPanel/CoinIcon", coins.transform()), "coin");
  menuCoins_ = coins.transform();
}

void FlowAssembly::MakeEndSummary(AssemblyContext& context, GameObject& panel) {
  UiFactory& ui = context.ui;
  const std::string at = "EndScreen/RewardPanel/";
  EndScreenSummary& summary = panel.AddComponent<EndScreenSummary>();
  summary.outcome = Caption(ui.MakeLabel(at + "Outcome", panel.transform()), Color::White());
  summary.wave = Caption(ui.MakeLabel(at + "Wave", panel.transform()), kCaption);
  summary.kills = Caption(ui.MakeLabel(at + "Kills", panel.transform()), kCaption);
  Decoration(ui.Widget(at + "CoinIcon", panel.transform()), "coin");

  GameObject& flash = ui.Widget(at + "Flash", panel.transform());
  FlashImage& flashing = flash.AddComponent<FlashImage>();
  flashing.image = Decoration(flash, "flash");
  flash.SetActive(false);
  summary.flash = flashing;
  Label& gainLabel = Caption(ui.MakeLabel(at + "Gain", panel.transform()), Color::White());
  RisingText& gain = gainLabel.gameObject().AddComponent<RisingText>();
  gain.label = gainLabel;
  gainLabel.gameObject().SetActive(false);
  summary.gain = gain;
  AudioSource& sound = panel.AddComponent<AudioSource>();
  sound.Clip("purchase");
  summary.sound = sound;
  summary_ = summary;
}

void FlowAssembly::WireScreens(AssemblyContext& context) {
  const SceneRecord& record = context.record;
  if (waveCaption_) waveCaption_->spawner = record.spawner;
  if (keepCaption_) keepCaption_->base = record.base;
  if (!summary_) return;
  summary_->spawner = record.spawner;
  record.playButton->onClick.Add(summary_, &EndScreenSummary::StartRun);
  restartButton_->onClick.Add(summary_, &EndScreenSummary::StartRun);
  if (record.spawner) record.spawner->Win.Add(summary_, &EndScreenSummary::Won);
  if (record.base) record.base->Fail.Add(summary_, &EndScreenSummary::Fell);
  if (record.money) record.money->MoneySmen.Add(summary_, &EndScreenSummary::BalanceChanged);
}

}  // namespace ck
