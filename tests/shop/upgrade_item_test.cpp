/*
 * Runs the quick shop items in small battle scenes, from a price table and a stored level to the
 * labels, the saved level and the effect on the battle. AddItem prepares an item that stays asleep
 * until the scene's first step, when it reads its level and draws its labels. Tests therefore set
 * tables, references and stored values before that step, and buy or toggle the item after it.
 * Later cases cover each kind's own effect, the single registered loot item and copying.
 */
#include "shop/upgrade_item.h"

#include <gtest/gtest.h>

#include <ostream>

#include "battlefield/base_manager.h"
#include "battlefield/battle_test_scene.h"
#include "crossbow/bullet.h"
#include "crossbow/scrope.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "shop/upgrade_damage.h"
#include "shop/upgrade_health.h"
#include "shop/upgrade_loot_coins.h"
#include "shop/upgrade_speed.h"

namespace ck {
namespace {

using test::BattleTestScene;

// A quick item with its labels, on a table of `levels`, at a stored level.
template <class Item>
Item& AddItem(BattleTestScene& battle, std::vector<Upgrade> levels, int storedLevel = -1) {
  // The scene owns the item, so the returned reference is good only while `battle` lives and the
  // object has not been removed.
  Item& item = battle.scene.CreateObject("Item").AddComponent<Item>();
  item._upgrades = std::move(levels);
  // Items made here share one key, so a test that needs two items at separate levels must give the
  // second its own.
  item._saveIndex = "QuickItem";
  item._textPrice = battle.scene.CreateObject("Price").AddComponent<Label>();
  item._textUpgrade = battle.scene.CreateObject("Value").AddComponent<Label>();
  // The default of -1 leaves the key unwritten, as on a first launch, and the item then starts at
  // level 0. Passing 0 stores a real zero.
  if (storedLevel >= 0) battle.prefs.WriteInt("QuickItem", storedLevel);
  return item;
}

// The price belongs to the level being bought: going from level 0 to 1 costs 100 and from 1 to 2
// costs 250, while the value goes 1, 1.5, 2.
const std::vector<Upgrade> kThreeLevels = {Upgrade(0, 1.0f), Upgrade(100, 1.5f), Upgrade(250, 2.0f)};

// One row of the label table: the levels and stored level going in, and the exact texts expected
// out. The name also becomes the test's suffix, so it must be unique and use only characters gtest
// accepts in names.
struct LabelCase {
  const char* name;
  std::vector<Upgrade> levels;
  int level;
  const char* price;
  const char* value;
};

// gtest finds this by argument type and prints the case's name; otherwise it would dump the
// struct's bytes.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class UpgradeItemLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(UpgradeItemLabels, ShowTheNextPriceAndBothValuesOrTheMaximum) {
  BattleTestScene battle;
  // The base class is used directly, so the labels are checked apart from any one kind's effect.
  UpgradeItem& item = AddItem<UpgradeItem>(battle, GetParam().levels, GetParam().level);
  battle.scene.Step(0.02_s);
  EXPECT_EQ(item._textPrice->Text(), GetParam().price);
  EXPECT_EQ(item._textUpgrade->Text(), GetParam().value);
}

// A single level is already the maximum. The drifted case holds floats just off round numbers,
// 2.0000002 and 2.1000001, which must still be shown as 2 and 2.1.
INSTANTIATE_TEST_SUITE_P(
    Tables, UpgradeItemLabels,
    testing::Values(LabelCase{"SingleLevel", {Upgrade(0, 50.0f)}, 0, "MAX", "MAX: 50"},
                    LabelCase{"FirstOfThree", kThreeLevels, 0, "100", "1⇒1.5"},
                    LabelCase{"SecondOfThree", kThreeLevels, 1, "250", "1.5⇒2"},
                    LabelCase{"LastOfThree", kThreeLevels, 2, "MAX", "MAX: 2"},
                    LabelCase{"DriftedSums", {Upgrade(0, 2.0000002f), Upgrade(2750, 2.1000001f)}, 0, "2750", "2⇒2.1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradeItem, BuyPaysForTheNextLevelAndStoresIt) {
  BattleTestScene battle;
  MoneyManager& money = battle.AddMoney(100);
  UpgradeLootCoins& item = AddItem<UpgradeLootCoins>(battle, kThreeLevels);
  battle.scene.Step(0.02_s);
  item.Buy();  // a balance equal to the price is enough
  EXPECT_EQ(money.Money(), 0);
  EXPECT_EQ(item.NumberUpgrade(), 1);
  // The fallback is 0, so reading 1 proves that the purchase wrote the key.
  EXPECT_EQ(battle.prefs.ReadInt("QuickItem", 0), 1);
  EXPECT_EQ(item._textPrice->Text(), "250");
  EXPECT_EQ(item.GetValueLootCoin(), 1.5f);
  item.Buy();  // 0 < 250: nothing changes
  EXPECT_EQ(item.NumberUpgrade(), 1);
  EXPECT_EQ(money.Money(), 0);
}

// Starts at level 1 with no coins, so the step to level 2 can only come from the grant. At the
// last level both ways of buying must do nothing.
TEST(UpgradeItem, BuyAdGrantsWithoutCoinsAndNothingPastTheMaximum) {
  BattleTestScene battle;
  MoneyManager& money = battle.AddMoney(0);
  UpgradeLootCoins& item = AddItem<UpgradeLootCoins>(battle, kThreeLevels, 1);
  battle.scene.Step(0.02_s);
  item.BuyAd();
  EXPECT_EQ(item.NumberUpgrade(), 2);
  EXPECT_EQ(item._textPrice->Text(), "MAX");
  item.BuyAd();
  // Enough for any level in the table, so only the maximum can stop the purchase below, and the
  // balance must stay at 1000.
  money.Money(1000);
  item.Buy();
  EXPECT_EQ(item.NumberUpgrade(), 2);
  EXPECT_EQ(battle.prefs.ReadInt("QuickItem", 0), 2);
  EXPECT_EQ(money.Money(), 1000);
}

TEST(UpgradeItem, ReEnablingReadsTheStoredLevelAgain) {
  BattleTestScene battle;
  UpgradeItem& item = AddItem<UpgradeItem>(battle, kThreeLevels);
  battle.scene.Step(0.02_s);
  // Writing the preference behind the item's back changes nothing while it is enabled; the level
  // is picked up when the object is switched off and on again.
  battle.prefs.WriteInt("QuickItem", 2);
  EXPECT_EQ(item.NumberUpgrade(), 0);
  item.gameObject().SetActive(false);
  item.gameObject().SetActive(true);
  EXPECT_EQ(item.NumberUpgrade(), 2);
  EXPECT_EQ(item._textUpgrade->Text(), "MAX: 2");
}

TEST(UpgradeItem, StoredLevelOutsideTheTableIsClampedWithAWarning) {
  BattleTestScene battle;
  // Must exist before the step, because the warning is logged when the item reads its stored
  // level.
  Log::Capture log;
  UpgradeItem& item = AddItem<UpgradeItem>(battle, kThreeLevels, 7);
  battle.scene.Step(0.02_s);
  // Three levels have indexes 0 to 2, so a stored 7 is cut to 2.
  EXPECT_EQ(item.NumberUpgrade(), 2);
  EXPECT_TRUE(log.Contains("warning: upgrade item \"QuickItem\": stored level 7"));
  EXPECT_EQ(battle.prefs.ReadInt("QuickItem", 0), 7);  // not written back on its own
}

// The animator gets the table value plus one: 0.5 gives 1.5, 0.75 gives 1.75 and 1.0 gives 2.0.
TEST(UpgradeSpeed, AppliesTheValuePlusOneOnEnableBuyAndBuyAd) {
  BattleTestScene battle;
  MoneyManager& money = battle.AddMoney(100);
  UpgradeSpeed& item = AddItem<UpgradeSpeed>(battle, {Upgrade(0, 0.5f), Upgrade(100, 0.75f), Upgrade(200, 1.0f)});
  Scrope& crossbow = battle.scene.CreateObject("Crossbow").AddComponent<Scrope>();
  crossbow.animator = BattleTestScene::AddAnimator(crossbow.gameObject(), {}, {"Speed"});
  item.scrope = crossbow;
  Animator& pace = *crossbow.animator;
  battle.scene.Step(0.02_s);
  EXPECT_EQ(pace.GetFloat("Speed"), 1.5f);
  item.Buy();
  EXPECT_EQ(money.Money(), 0);
  EXPECT_EQ(pace.GetFloat("Speed"), 1.75f);
  item.BuyAd();
  EXPECT_EQ(pace.GetFloat("Speed"), 2.0f);
  // Overwrites the applied pace so that the 2.0 expected below must be written again by enabling
  // the item, and can't be left over from BuyAd.
  pace.SetFloat("Speed", 0.0f);
  item.gameObject().SetActive(false);
  item.gameObject().SetActive(true);
  EXPECT_EQ(pace.GetFloat("Speed"), 2.0f);
}

TEST(UpgradeHealth, SetsTheBasesMaximumWithoutRedrawingIt) {
  BattleTestScene battle;
  battle.AddMoney(100);
  BaseManager& base = battle.AddBase(3);
  // The fractional value shows the conversion to whole hit points: 20.9 becomes 20, not 21.
  UpgradeHealth& item = AddItem<UpgradeHealth>(battle, {Upgrade(0, 10.0f), Upgrade(100, 20.9f)});
  item._base = base;
  battle.scene.Step(0.02_s);
  EXPECT_EQ(base.maxHP, 10);
  EXPECT_EQ(base.zombie->Text(), "0/10");
  item.Buy();
  EXPECT_EQ(base.maxHP, 20);
  // The maximum is already 20 here but the label still shows the old one; Reset is what redraws
  // it.
  EXPECT_EQ(base.zombie->Text(), "0/10");
  base.Reset();
  EXPECT_EQ(base.zombie->Text(), "0/20");
}

TEST(UpgradeDamage, BuysLikeEveryItem) {
  BattleTestScene battle;
  MoneyManager& money = battle.AddMoney(150);
  // `_bullet` is left unset, and the purchase still goes through: 150 - 100 leaves 50.
  UpgradeDamage& item = AddItem<UpgradeDamage>(battle, kThreeLevels);
  battle.scene.Step(0.02_s);
  item.Buy();
  EXPECT_EQ(money.Money(), 50);
  EXPECT_EQ(item.NumberUpgrade(), 1);
}

TEST(UpgradeLootCoins, FirstItemIsRegisteredAndALaterOneRemovesItself) {
  BattleTestScene battle;
  MoneyManager& money = battle.AddMoney(0);
  UpgradeLootCoins& first = AddItem<UpgradeLootCoins>(battle, kThreeLevels, 2);
  first.money = money;
  GameObject& otherObject = battle.scene.CreateObject("OtherLoot");
  UpgradeLootCoins& second = otherObject.AddComponent<UpgradeLootCoins>();
  // The value 9 differs from everything in the first item's table, so a factor taken from the
  // wrong item would show up.
  second._upgrades = {Upgrade(0, 9.0f)};
  second.money = money;
  // The step removes this object, so it is watched through a Ref, which then tests false; the
  // plain references to it must not be used after that.
  const Ref<GameObject> other = otherObject;
  battle.scene.Step(0.02_s);
  EXPECT_EQ(UpgradeLootCoins::instance.Get(), &first);
  EXPECT_FALSE(other);
  EXPECT_FALSE(first.gameObject().Removed());
  EXPECT_EQ(UpgradeLootCoins::instance->GetValueLootCoin(), 2.0f);
  EXPECT_EQ(money.LootFactor(), 2.0f) << "the registered item's value, written into the balance";
  // Removing the registered item must put the factor back to 1, or later coins would still be
  // multiplied by 2.
  battle.scene.Remove(first.gameObject());
  EXPECT_EQ(money.LootFactor(), 1.0f) << "no item, no factor";
}

// A copy made through the base part alone would lose the kind and the item's own field.
TEST(UpgradeItem, CopiesKeepTheirKindAndTheirOwnFields) {
  BattleTestScene battle;
  Bullet& arrow = battle.scene.CreateTemplate("Arrow").AddComponent<Bullet>();
  BaseManager& base = battle.AddBase(3);
  Scrope& crossbow = battle.scene.CreateObject("Crossbow").AddComponent<Scrope>();
  GameObject& original = battle.scene.CreateTemplate("QuickItems");
  // Takes the base type so one helper fills in all four kinds; the keys differ so that each copy
  // can be told apart.
  const auto table = [&](UpgradeItem& item, const char* key) {
    item._upgrades = kThreeLevels;
    item._saveIndex = key;
  };
  // All four items go on one object, so a single Instantiate has to copy every kind at once.
  UpgradeDamage& damage = original.AddComponent<UpgradeDamage>();
  table(damage, "Damage");
  damage._bullet = arrow;
  UpgradeHealth& health = original.AddComponent<UpgradeHealth>();
  table(health, "Health");
  health._base = base;
  UpgradeSpeed& speed = original.AddComponent<UpgradeSpeed>();
  table(speed, "Speed");
  speed.scrope = crossbow;
  table(original.AddComponent<UpgradeLootCoins>(), "Loot");
  battle.scene.Step(0.02_s);

  GameObject& copy = battle.scene.Instantiate(original);
  const auto* damageCopy = copy.GetComponent<UpgradeDamage>();
  const auto* healthCopy = copy.GetComponent<UpgradeHealth>();
  const auto* speedCopy = copy.GetComponent<UpgradeSpeed>();
  const auto* lootCopy = copy.GetComponent<UpgradeLootCoins>();
  // Stops the test before the lines below dereference a missing copy.
  ASSERT_TRUE(damageCopy && healthCopy && speedCopy && lootCopy);
  // The arrow, base and crossbow are not part of the copied object, so the copies must refer to
  // the same ones as the originals.
  EXPECT_EQ(damageCopy->_bullet.Get(), &arrow);
  EXPECT_EQ(healthCopy->_base.Get(), &base);
  EXPECT_EQ(speedCopy->scrope.Get(), &crossbow);
  EXPECT_EQ(speedCopy->_upgrades.size(), 3u);
  EXPECT_EQ(lootCopy->_saveIndex, "Loot");
  // Looking up by the base type finds each copy once: four in, four out, with none lost or
  // doubled.
  EXPECT_EQ(copy.GetComponents<UpgradeItem>().size(), 4u);
}

}  // namespace
}  // namespace ck
