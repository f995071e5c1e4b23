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
  context.record.playButton = context.ui.MakeButton("Menu/PlayButton", context.record.menu->transform());
}

void FlowAssembly::Wire(AssemblyContext& context) {
  WireEndScreen(context);
  WireRunButtons(context);
}

void FlowAssembly::MakeMoney(AssemblyContext& context) {
  UiFactory& ui = context.ui;
  SceneRecord& record = context.record;
  Label& menuLabel = ui.MakeLabel("Menu/MoneyMenu", record.menu->transform());
  Label& gameLabel = ui.MakeLabel("Hud/MoneyGame", record.hud->transform());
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
