/*
 * Assembles a small shop in code: every component is created, given its table and linked to the
 * others in the constructor, then left alone until Begin runs the first step. Tests can therefore
 * still change fields or stored values between construction and Begin. The quick items can be
 * created before or after the tracks, so links between the two groups are made last. The accessors
 * read results back from the labels, the video button and the crossbow's animator.
 */
#pragma once

#include <vector>

#include "battlefield/battle_test_scene.h"
#include "crossbow/bullet.h"
#include "crossbow/bullet_fragment.h"
#include "crossbow/scrope.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shop/base_upgrade.h"
#include "shop/crossbow_upgrade.h"
#include "shop/fire_arrow_upgrade.h"
#include "shop/fragments_arrow_upgrade.h"
#include "shop/main_upgrade_manager.h"
#include "shop/through_arrows_upgrade.h"
#include "shop/upgrade_damage.h"
#include "shop/upgrade_health.h"
#include "shop/upgrade_speed.h"

namespace ck::test {

// The shop on a small battle: the five tracks on short tables, the controller with its
// labels and video button, the base with a quick health item, the arrow and fragment
// templates with the quick damage item, the crossbow with the quick speed item, and a
// balance. `quickFirst` makes the quick items before the tracks, so they start first.
class ShopTestScene : public BattleTestScene {
 public:
  // Entries pair a price with a value, and the first is the starting level. The same table fills
  // five fields on four tracks, so a value of 2 or 5 alone does not tell which track produced it.
  static inline const std::vector<Upgrade> kThree = {Upgrade(0, 0.0f), Upgrade(100, 2.0f), Upgrade(300, 5.0f)};

  // The balance, base, arrow, fragment and crossbow come first because the tracks and the quick
  // items dereference these pointers while being wired up.
  explicit ShopTestScene(int balance = 1000, bool quickFirst = true) {
    money = &AddMoney(balance);
    base = &AddBase(5);
    arrow = &scene.CreateTemplate("Arrow").AddComponent<Bullet>();
    fragment = &scene.CreateTemplate("Fragment").AddComponent<BulletFragment>();
    scrope = &scene.CreateObject("Crossbow").AddComponent<Scrope>();
    // The animator is given a float parameter named "Speed", the one the Speed accessor reads
    // back.
    scrope->animator = AddAnimator(scrope->gameObject(), {}, {"Speed"});
    if (quickFirst) AddQuickItems();
    // All five tracks sit on one object, so switching that object off or on affects them together.
    GameObject& tracks = scene.CreateObject("Tracks");
    baseUpgrade = &tracks.AddComponent<BaseUpgrade>();
    baseUpgrade->baseManager = *base;
    baseUpgrade->MaxHpUpgrade = kThree;
    baseUpgrade->Rr();
    crossbow = &tracks.AddComponent<CrossbowUpgrade>();
    crossbow->DamageUpgrade = kThree;
    crossbow->Rr();
    crossbow->GravitationArrowUpgrade = kThree;
    crossbow->bullet = *arrow;
    crossbow->bulletFragment = *fragment;
    crossbow->scrope = *scrope;
    fire = &tracks.AddComponent<FireArrowUpgrade>();
    fire->Price = 200;
    fire->Rr();
    fire->FireTimeUpgrade = kThree;
    fire->bullet = *arrow;
    fragments = &tracks.AddComponent<FragmentsArrowUpgrade>();
    fragments->PriceDouble = 150;
    fragments->PriceTriple = 400;
    fragments->ButtonLock = scene.CreateObject("FragmentsLock");
    fragments->ButtonDouble = Hidden("DoubleButton");
    fragments->ButtonTriple = Hidden("TripleButton");
    fragments->bullet = *arrow;
    through = &tracks.AddComponent<ThroughArrowsUpgrade>();
    through->Price = 250;
    through->Rr();
    // The first letter of this field's name is a Cyrillic character that looks like a Latin C;
    // typed with the Latin letter, the name does not match.
    through->СhanceThroughUpgrade = kThree;
    through->bullet = *arrow;
    through->bulletFragment = *fragment;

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
    // The other half of the `quickFirst` choice: exactly one of the two calls runs, so the items
    // are never created twice.
    if (!quickFirst) AddQuickItems();
    // The crossbow track and its two quick items refer to each other. These links must stay below
    // both AddQuickItems calls, since with `quickFirst` false `damage` and `speed` are still null
    // until the line above.
    crossbow->upgradeDamage = *damage;
    crossbow->upgradeSpeed = *speed;
    damage->_crossbowUpgrade = *crossbow;
    speed->_crossbowUpgrade = *crossbow;
  }

  // Needs `base`, `arrow` and `scrope` to be set already. Each item has a single level to buy, for
  // 50 coins, and its own save key, so buying one leaves the stored levels of the others alone.
  void AddQuickItems() {
    health = &scene.CreateObject("HealthItem").AddComponent<UpgradeHealth>();
    health->_upgrades = {Upgrade(0, 5.0f), Upgrade(50, 6.0f)};
    health->_saveIndex = "QuickUpgradeHealth";
    health->_base = *base;
    damage = &scene.CreateObject("DamageItem").AddComponent<UpgradeDamage>();
    damage->_upgrades = {Upgrade(0, 10.0f), Upgrade(50, 11.0f)};
    damage->_saveIndex = "QuickUpgradeDamage";
    damage->_bullet = *arrow;
    speed = &scene.CreateObject("SpeedItem").AddComponent<UpgradeSpeed>();
    speed->_upgrades = {Upgrade(0, 0.0f), Upgrade(50, 0.5f)};
    speed->_saveIndex = "QuickUpgradeSpeed";
    speed->scrope = *scrope;
  }

  // Every stored key and value, to start a later launch on the same save.
  void CopySaveTo(MemoryPreferenceStore& save) const {
    // Entries are written one by one and nothing is cleared, so keys that exist only in `save`
    // keep their values.
    for (const auto& [key, value] : prefs.Snapshot()) save.WriteInt(key, value);
  }
  // Reads the animator and not the item, so it shows what was really applied to the crossbow.
  float Speed() const { return scrope->animator->GetFloat("Speed"); }

  // Wakes and starts everything.
  void Begin() { scene.Step(kFrame); }

  std::string Type() const { return shop->_textUpgradeType->Text(); }
  std::string Value() const { return shop->_textUpgradeValue->Text(); }
  std::string Price() const { return shop->_textPriceUpgrade->Text(); }
  bool VideoButtonShown() const { return shop->ButtonUpgradeADS->ActiveSelf(); }

  // These pointers own nothing: the objects belong to the scene, and a pointer dangles once its
  // object is removed. All are set when the constructor returns, with `damage`, `speed` and
  // `health` filled in by AddQuickItems.
  MoneyManager* money = nullptr;
  Bullet* arrow = nullptr;
  BulletFragment* fragment = nullptr;
  Scrope* scrope = nullptr;
  UpgradeDamage* damage = nullptr;
  UpgradeSpeed* speed = nullptr;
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
