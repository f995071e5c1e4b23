#include "assembly/flow_assembly.h"

#include "assembly/layout_tuning.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "attacks/brevno.h"
#include "attacks/mine.h"
#include "attacks/molnia.h"
#include "battlefield/base_manager.h"
#include "battlefield/battle_events.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/card.h"
#include "crossbow/hit_zone_caption.h"
#include "crossbow/scrope.h"
#include "flow/animation_events.h"
#include "flow/end_screen_summary.h"
#include "flow/example.h"
#include "flow/keep_caption.h"
#include "flow/money_manager.h"
#include "flow/panel_pop_in.h"
#include "flow/rewarded_menu.h"
#include "flow/slider_save.h"
#include "flow/stopping_entering_menu.h"
#include "flow/system_manager.h"
#include "flow/tutorial_manager.h"
#include "flow/wave_caption.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/flash_image.h"
#include "platform/ui/hint_gesture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rising_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/slider_binding.h"
#include "platform/ui/ui_rect.h"

namespace ck {

void FlowAssembly::Create(AssemblyContext& context) {
  record_.menu = context.ui.Screen("Menu");
  record_.hud = context.ui.Screen("Hud");
  MakeHudFrames(context);  // first, so the HUD's texts draw on their panels
  MakeStartScreen(context);
  MakeMoney(context);
  MakeEndScreen(context);
  MakeSystem(context);
  record_.playButton = context.ui.MakeButton("Menu/PlayButton", record_.menu->transform());
  MakePauseMenu(context);
  MakeTutorial(context);
}

void FlowAssembly::Wire(AssemblyContext& context) {
  WireBattleEvents(context);
  WireEndScreen(context);
  WireRunButtons(context);
  WireTutorial(context);
  WirePauseMenu(context);
  WireScreens(context);
}

void FlowAssembly::MakeMoney(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  Label& menuLabel = ui.MakeLabel("Menu/CoinPanel/MoneyMenu", *menuCoins_);
  Label& gameLabel = ui.MakeLabel("Hud/CoinPanel/MoneyGame", *hudCoins_);
  MoneyManager& money = context.scene.CreateObject("MoneyManager").AddComponent<MoneyManager>();
  money._textMoneyMenu = menuLabel;
  money._textMoneyGame = gameLabel;
  record_.money = money;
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
  record_.continueButton = ui.MakeButton("EndScreen/RewardPanel/ContinueButton", panel.transform());
  Button& triple = ui.MakeButton("EndScreen/RewardPanel/TripleRewardButton", panel.transform());
  ui.Widget("EndScreen/RewardPanel/TripleRewardButton/Marker", triple.transform())
      .AddComponent<Image>()
      .Sprite("video_marker");
  record_.tripleRewardButton = triple;
  MakeEndSummary(context, panel);
  panel.SetActive(false);
  record_.rewardPanel = panel;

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
  record_.rewardedMenu = menu;
}

void FlowAssembly::MakeSystem(AssemblyContext& context) {
  SystemManager& system = context.scene.CreateObject("SystemManager").AddComponent<SystemManager>();
  // What a finished run leaves behind, cleared before the next: the enemies, the bonus
  // spheres and the automatic attacks' mines, logs and balls of lightning.
  system.RemovesLeftovers<Sticman, Card, Mine, Brevno, Molnia>();
  record_.system = system;
}

// Kills pay coins; a win or a fall takes the HUD away and shows the end screen, which
// reports the outcome.
void FlowAssembly::WireBattleEvents(AssemblyContext& context) {
  BattleEvents& events = BattleEvents::Of(context.scene);
  events.enemyKilled[BattleEvents::Killed::Coins].Add(record_.money, &MoneyManager::PayReward);
  const auto hide = [](GameObject& hud) { hud.SetActive(false); };
  events.waveWon[BattleEvents::Won::Hud].AddOn(record_.hud, hide);
  events.keepFell[BattleEvents::Fell::Hud].AddOn(record_.hud, hide);
  events.waveWon[BattleEvents::Won::EndScreen].AddOn(record_.rewardedMenu, [](RewardedMenu& menu) {
    menu.gameObject().SetActive(true);
    menu.Win();
  });
  events.keepFell[BattleEvents::Fell::EndScreen].AddOn(record_.rewardedMenu, [](RewardedMenu& menu) {
    menu.gameObject().SetActive(true);
    menu.Fail();
  });
  if (summary_) {
    events.waveWon[BattleEvents::Won::EndSummary].Add(summary_, &EndScreenSummary::Won);
    events.keepFell[BattleEvents::Fell::EndSummary].Add(summary_, &EndScreenSummary::Fell);
  }
}

void FlowAssembly::WireEndScreen(AssemblyContext& context) {
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  UiFactory& ui = context.ui;
  RewardedMenu& menu = *record_.rewardedMenu;
  menu.MenuCards1 = ui.Screen("MenuCards1");
  menu.MenuCards2 = ui.Screen("MenuCards2");
  menu.MenuCards3 = ui.Screen("MenuCards3");
  menu.spawner = battlefield.spawner;
  record_.system->CardsMenu = ui.Screen("MenuCards1");
  record_.system->AdBonusMenu = ui.Screen("MenuCards2");
}

// A run starts from the menu's play button and ends on the end screen; its continue
// button clears the run and brings the menu back.
void FlowAssembly::WireRunButtons(AssemblyContext& context) {
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  SceneEvent& play = record_.playButton->onClick;
  play.Add(record_.rewardedMenu, &RewardedMenu::StartGame);
  play.Add(record_.tutorial, &TutorialManager::StartTut);  // the wave, or the hints before wave 0
  play.AddOn(record_.menu, [](GameObject& menu) { menu.SetActive(false); });
  play.AddOn(record_.hud, [](GameObject& hud) { hud.SetActive(true); });

  SceneEvent& next = record_.continueButton->onClick;
  next.Add(record_.system, &SystemManager::Restart);
  next.Add(record_.system, &SystemManager::OnTime);
  next.Add(battlefield.base, &BaseManager::Reset);
  for (const Ref<GameObject>& shown :
       {record_.rewardPanel, background_, Ref<GameObject>(record_.rewardedMenu->gameObject())}) {
    next.AddOn(shown, [](GameObject& object) { object.SetActive(false); });
  }
  next.AddOn(record_.menu, [](GameObject& menu) { menu.SetActive(true); });
}

namespace {

constexpr Color kHintBox{0.05f, 0.07f, 0.12f, 0.82f};
constexpr Color kHintText{1.0f, 0.96f, 0.75f, 1.0f};

void Hide(GameObject& object) { object.SetActive(false); }

// Over the whole of its parent.
void Stretch(UiRect& rect) {
  rect.AnchorMin({0.0f, 0.0f});
  rect.AnchorMax({1.0f, 1.0f});
  // With the anchors on the parent's opposite corners, the size counts as an addition to the
  // parent's, so zero makes the two equal.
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
  GameObject& screen = ui.Screen("Tutorial");
  tutorialScreen_ = screen;
  TutorialManager& tutorial = screen.AddComponent<TutorialManager>();
  record_.tutorial = tutorial;

  // The areas that take a gesture come first, so the caption and the hand draw on top.
  GameObject& aim = MakeHint(context, "HintAim");
  GameObject& demo = MakeHint(context, "HintDemo");
  GameObject& shot = MakeHint(context, "HintShot");
  // Hints 4 and 5 let presses through to the buttons their hands point at.
  GameObject& pause = MakeHint(context, "HintPause", record_.pauseButton.Get());
  GameObject& menu = MakeHint(context, "HintPauseMenu", record_.resumeButton.Get());
  record_.aimHint = aim.transform().Children().front()->gameObject().GetComponent<DragArea>();
  record_.demoHint = demo.transform().Children().front()->gameObject().GetComponent<Button>();
  record_.shootHint = shot.transform().Children().front()->gameObject().GetComponent<Button>();
  tutorial.inputTut = aim;
  tutorial.animTut = demo;
  tutorial.shotTut = shot;
  tutorial.PauseTut = pause;
  tutorial.PauseMenuTut = menu;
  // Opening hint 1 sets the tutorial's run up (the crossbow's demonstration pace, a sturdy
  // base for wave 0), whichever control opened it.
  aim.AddComponent<StoppingEnteringMenu>().onEnter.Add(record_.tutorial, &TutorialManager::StartTutorial);
  // The hints in order, as the scene keeps such lists.
  Example& hints = screen.AddComponent<Example>();
  hints.name = "Hints";
  hints.objects = {aim, demo, shot, pause, menu};

  // On the menu while the tutorial is pending: a badge on Play and a note under it.
  Image& badge = ui.Widget("Menu/PlayButton/TutorialBadge", record_.playButton->transform()).AddComponent<Image>();
  badge.Sprite("button");
  badge.Tint(Color{1.0f, 0.95f, 0.2f, 1.0f});
  badge.RaycastTarget(false);
  tutorial.image = badge;
  tutorial.cnopca = PassThrough(ui.MakeLabel("Menu/TutorialNote", record_.menu->transform())).gameObject();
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
  if (layout.Child("Box").widgets.size() > 1)
    PassThrough(ui.MakeLabel(path + "/Box/More", box.transform())).Color(kHintText);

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
  record_.pauseButton = ui.MakeButton("Hud/PauseButton", record_.hud->transform());

  GameObject& screen = ui.Screen("PauseMenu");
  record_.pauseMenu = screen;
  GameObject& backdrop = ui.Widget("PauseMenu/Backdrop", screen.transform());
  Stretch(*backdrop.GetComponent<UiRect>());  // dims the whole screen, whatever its shape
  backdrop.AddComponent<Image>().Tint(Color{0.0f, 0.0f, 0.0f, 0.55f});
  GameObject& panel = ui.Widget("PauseMenu/Panel", screen.transform());
  panel.AddComponent<Image>().Tint(Color{0.1f, 0.1f, 0.15f, 0.95f});
  panel.AddComponent<PanelPopIn>().companion = backdrop;
  ui.MakeLabel("PauseMenu/Panel/Title", panel.transform());
  record_.resumeButton = ui.MakeButton("PauseMenu/Panel/ResumeButton", panel.transform());
  restartButton_ = ui.MakeButton("PauseMenu/Panel/RestartButton", panel.transform());
  record_.pauseRestartButton = restartButton_;
  record_.pauseSettingsButton = ui.MakeButton("PauseMenu/Panel/SettingsButton", panel.transform());
  shopButton_ = ui.MakeButton("PauseMenu/Panel/ShopButton", panel.transform());
  record_.pauseShopButton = shopButton_;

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
  record_.pauseSensitivity = aim;
  record_.pauseScopeSensitivity = scope;
}

// A caption, then a bar that fills up to the value.
Slider& FlowAssembly::MakeSlider(AssemblyContext& context, const std::string& path, Transform& parent) {
  UiFactory& ui = context.ui;
  // The caption is a sibling of the bar, so the layout needs two entries side by side, for example
  // "Volume" and "VolumeCaption".
  ui.MakeLabel(path + "Caption", parent);
  GameObject& track = ui.Widget(path, parent);
  Image& fill = track.AddComponent<Image>();
  fill.Sprite("button");
  fill.FillMethod(FillMethod::Horizontal);
  Slider& slider = track.AddComponent<Slider>();
  // The event's number is ignored because the fill needs a share from 0 to 1. On a slider from 0.5
  // to 8, the value 4.25 gives (4.25 - 0.5) / 7.5 = 0.5, a half-full bar.
  slider.onValueChanged.Add([image = Ref<Image>(fill), rail = Ref<Slider>(slider)](float) {
    if (image && rail) image->FillAmount(rail->NormalizedValue());
  });
  return slider;
}

void FlowAssembly::WireTutorial(AssemblyContext& context) {
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  const CrossbowRecord& crossbow = context.Of<CrossbowRecord>();
  TutorialManager& tutorial = *record_.tutorial;
  tutorial.spawner = battlefield.spawner;
  tutorial.baseManager = battlefield.base;
  if (crossbow.scrope) tutorial.animatorCrossBow = crossbow.scrope->animator;
  if (battlefield.spawner) battlefield.spawner->tutorialManager = tutorial.gameObject();
  record_.aimHint->onEndDrag.Add([tutorial = record_.tutorial](PointerEventData) {
    if (tutorial) tutorial->InputTut();
  });
  record_.demoHint->onClick.Add(record_.tutorial, &TutorialManager::AnimTut);
  record_.shootHint->onClick.Add(record_.tutorial, &TutorialManager::ShotTut);
}

// The pause menu pauses the game as it opens, except during the hints: no wave runs
// then, and the hints' steps wait in game time.
void FlowAssembly::WirePauseMenu(AssemblyContext& context) {
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  const CrossbowRecord& crossbow = context.Of<CrossbowRecord>();
  const Ref<TutorialManager> tutorial = record_.tutorial;
  const Ref<SystemManager> system = record_.system;
  record_.pauseMenu->AddComponent<StoppingEnteringMenu>().onEnter.Add([tutorial, system] {
    if (system && !(tutorial && tutorial->InHints())) system->PauseTime();
  });

  SceneEvent& pause = record_.pauseButton->onClick;
  pause.AddOn(record_.pauseMenu, Show);
  pause.Add(tutorial, &TutorialManager::PauseButton);

  SceneEvent& resume = record_.resumeButton->onClick;
  resume.AddOn(record_.pauseMenu, Hide);
  resume.Add(system, &SystemManager::ContinueTime);
  resume.Add(tutorial, &TutorialManager::MenuPauseS);

  // Restart and Shop leave the run: what a finished run's clean-up does, without an outcome.
  const auto leaveRun = [this, &battlefield, &crossbow, tutorial](SceneEvent& event) {
    event.AddOn(battlefield.spawner, [](WaweSpawner& spawner) { spawner.SetActive(false); });
    event.Add(record_.system, &SystemManager::Restart);
    event.Add(record_.system, &SystemManager::OnTime);
    event.Add(battlefield.base, &BaseManager::Reset);
    event.Add(crossbow.scrope, &Scrope::Reset);   // as Continue does: the tutorial's pace goes
    event.Add(crossbow.scrope, &Scrope::EndRun);  // as a win or a fall does: scope down, auto fire off
    event.AddOn(record_.pauseMenu, Hide);
    event.AddOn(tutorial, [](TutorialManager& hints) {
      for (const Ref<GameObject>& hint :
           {hints.inputTut, hints.animTut, hints.shotTut, hints.PauseTut, hints.PauseMenuTut})
        if (hint) hint->SetActive(false);
    });
  };
  SceneEvent& restart = restartButton_->onClick;
  leaveRun(restart);
  restart.Add(record_.rewardedMenu, &RewardedMenu::StartGame);
  restart.Add(tutorial, &TutorialManager::StartTut);

  // Shop: back to the menu, then as if its Shop button were pressed.
  SceneEvent& toShop = shopButton_->onClick;
  leaveRun(toShop);
  toShop.AddOn(record_.hud, Hide);
  toShop.AddOn(record_.menu, Show);
  toShop.AddOn(context.Of<ShopRecord>().shopButton, [](Button& open) { open.onClick.Invoke(); });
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
  // Captions follow the same rule as the decorations: text over the battlefield must let the
  // aiming finger through.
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
  Transform& hud = record_.hud->transform();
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
  Transform& menu = record_.menu->transform();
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
  // Decoration adds the image and returns it, so the flash component gets the image on its own
  // object. That object starts hidden, as does the gain text below.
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
  const BattlefieldRecord& battlefield = context.Of<BattlefieldRecord>();
  if (waveCaption_) waveCaption_->spawner = battlefield.spawner;
  if (keepCaption_) keepCaption_->base = battlefield.base;
  if (!summary_) return;
  summary_->spawner = battlefield.spawner;
  record_.playButton->onClick.Add(summary_, &EndScreenSummary::StartRun);
  restartButton_->onClick.Add(summary_, &EndScreenSummary::StartRun);
  if (record_.money) record_.money->MoneySmen.Add(summary_, &EndScreenSummary::BalanceChanged);
}

}  // namespace ck
