#pragma once

#include <vector>

#include "battlefield/battle_test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shop/base_upgrade.h"
#include "shop/crossbow_upgrade.h"
#include "shop/fire_arrow_upgrade.h"
#include "shop/fragments_arrow_upgrade.h"
#include "shop/main_upgrade_manager.h"
#include "shop/through_arrows_upgrade.h"
#include "shop/upgrade_health.h"

namespace ck::test {

// The shop on a small battle: the five tracks on short tables, the controller with its
// labels and video button, the base with a quick health item, and a balance.
class ShopTestScene : public BattleTestScene {
 public:
  static inline const std::vector<Upgrade> kThree = {Upgrade(0, 0.0f), Upgrade(100, 2.0f), Upgrade(300, 5.0f)};

  explicit ShopTestScene(int balance = 1000) {
    money = &AddMoney(balance);
    base = &AddBase(5);
    health = &scene.CreateObject("HealthItem").AddComponent<UpgradeHealth>();
    health->_upgrades = {Upgrade(0, 5.0f), Upgrade(50, 6.0f)};
    health->_saveIndex = "QuickUpgradeHealth";
    health->_base = *base;
    base->_upgradeHealth = *health;

    GameObject& tracks = scene.CreateObject("Tracks");
    baseUpgrade = &tracks.AddComponent<BaseUpgrade>();
    baseUpgrade->baseManager = *base;
    baseUpgrade->MaxHpUpgrade = kThree;
    baseUpgrade->Rr();
    base->_baseUpgrade = *baseUpgrade;
    crossbow = &tracks.AddComponent<CrossbowUpgrade>();
    crossbow->DamageUpgrade = kThree;
    crossbow->Rr();
    crossbow->GravitationArrowUpgrade = kThree;
    fire = &tracks.AddComponent<FireArrowUpgrade>();
    fire->Price = 200;
    fire->Rr();
    fire->FireTimeUpgrade = kThree;
    fragments = &tracks.AddComponent<FragmentsArrowUpgrade>();
    fragments->PriceDouble = 150;
    fragments->PriceTriple = 400;
    fragments->ButtonLock = scene.CreateObject("FragmentsLock");
    fragments->ButtonDouble = Hidden("DoubleButton");
    fragments->ButtonTriple = Hidden("TripleButton");
    through = &tracks.AddComponent<ThroughArrowsUpgrade>();
    through->Price = 250;
    through->Rr();
    through->СhanceThroughUpgrade = kThree;

    GameObject& panel = scene.CreateObject("Shop");
    shop = &panel.AddComponent<MainUpgradeManager>();
    shop->_baseUpgrade = *baseUpgrade;
    shop->_crossbowUpgrade = *crossbow;
    shop->_fireArrowUpgrade = *fire;
    shop->_fragmentsArrowUpgrade = *fragments;
    shop->_throughArrowsUpgrade = *through;
    shop->_textUpgradeType = scene.CreateObject("Type").AddComponent<Label>();
    shop->_textUpgradeValue = scene.CreateObject("Value").AddComponent<Label>();
    shop->_textPriceUpgrade = scene.CreateObject("Price").AddComponent<Label>();
    shop->ButtonUpgradeADS = Hidden("VideoButton");
    shop->fragmentDouble = scene.CreateObject("DoubleClick").AddComponent<Button>();
    shop->fragmentTriple = scene.CreateObject("TripleClick").AddComponent<Button>();
  }

  // Wakes and starts everything.
  void Begin() { scene.Step(kFrame); }

  std::string Type() const { return shop->_textUpgradeType->Text(); }
  std::string Value() const { return shop->_textUpgradeValue->Text(); }
  std::string Price() const { return shop->_textPriceUpgrade->Text(); }
  bool VideoButtonShown() const { return shop->ButtonUpgradeADS->ActiveSelf(); }

  MoneyManager* money = nullptr;
  BaseManager* base = nullptr;
  UpgradeHealth* health = nullptr;
  BaseUpgrade* baseUpgrade = nullptr;
  CrossbowUpgrade* crossbow = nullptr;
  FireArrowUpgrade* fire = nullptr;
  FragmentsArrowUpgrade* fragments = nullptr;
  ThroughArrowsUpgrade* through = nullptr;
  MainUpgradeManager* shop = nullptr;
};

}  // namespace ck::test
