#include "assembly/flow_assembly.h"

#include "assembly/scene_record.h"
#include "assembly/tuning.h"
#include "assembly/ui_factory.h"
#include "battlefield/base_manager.h"
#include "battlefield/wawe_spawner.h"
#include "flow/money_manager.h"
#include "flow/rewarded_menu.h"
#include "flow/system_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace ck {

void FlowAssembly::Create(AssemblyContext& context) {
  context.record.menu = context.ui.Screen("Menu");
  context.record.hud = context.ui.Screen("Hud");
  MakeMoney(context);
  MakeEndScreen(context);
  MakeSystem(context);
  context.record.playButton =
      context.ui.MakeButton("PlayButton", context.record.menu->transform(), UiAnchor::kBottom, {0, 140}, "Play");
}

void FlowAssembly::Wire(AssemblyContext& context) {
  WireEndScreen(context);
  WireRunButtons(context);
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
      ui.MakeButton("ContinueButton", panel.transform(), UiAnchor::kBottom, {0, 90}, "Continue");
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
  play.Add(record.spawner, &WaweSpawner::StartWawe);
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

}  // namespace ck
