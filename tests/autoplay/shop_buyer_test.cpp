#include "autoplay/shop_buyer.h"

#include <gtest/gtest.h>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "crossbow/bullet.h"
#include "flow/money_manager.h"
#include "flow/rewarded_menu.h"
#include "platform/base/log.h"
#include "platform/core/screen.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "save/preference_keys.h"
#include "shop/shop_screen.h"

namespace ck {
namespace {

// The shipped scene on a fresh save, with the menu up and 500 coins.
class ShopBuyerTest : public testing::Test {
 protected:
  ShopBuyerTest() : tuning_(TuningLoader::Load(TuningLoader::DefaultFolder())) {
    Log::SetStderr(false);
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    Step();
  }
  ~ShopBuyerTest() override { Log::SetStderr(true); }

  void Step() { scene_.Step(Seconds{1.0 / 60.0}); }
  // Frames until the buyer is done; false when it never is.
  bool Shop(ShopBuyer& buyer) {
    for (int frame = 0; frame < 2000; ++frame) {
      const bool busy = buyer.Act();
      Step();
      if (!busy) return true;
    }
    return false;
  }
  ShopScreen& Screen() { return *battle_.shopScreen->GetComponent<ShopScreen>(); }

  Tuning tuning_;
  TestScene scene_;
  BattleScene battle_;
};

TEST_F(ShopBuyerTest, CheapestBuysThroughTheScreenUntilNothingIsAffordableAndCloses) {
  ShopBuyer buyer(scene_, battle_, ShopBuyer::Policy::Cheapest, 1);
  ASSERT_TRUE(Shop(buyer));
  const std::vector<ShopBuyer::Purchase> bought = buyer.TakePurchases();
  ASSERT_FALSE(bought.empty());
  int paid = 0;
  for (const ShopBuyer::Purchase& purchase : bought) paid += purchase.coins;
  EXPECT_EQ(battle_.money->Money(), 500 - paid);
  EXPECT_FALSE(battle_.shopScreen->ActiveInHierarchy());
  EXPECT_TRUE(battle_.menu->ActiveInHierarchy());
  for (int row = 0; row < static_cast<int>(Screen().rows.size()); ++row) {
    EXPECT_FALSE(Screen().AffordablePrice(row)) << Screen().rows[row].name;
  }
  // The first purchase is the cheapest of all, a first level: none after it costs less.
  EXPECT_EQ(bought.front().level, 1);
  for (const ShopBuyer::Purchase& purchase : bought) EXPECT_GE(purchase.coins, bought.front().coins) << purchase.entry;
  EXPECT_GE(scene_.Doubles().prefs.ReadInt(PreferenceKey::IndexUpgradeDamage, 0), 1);
  EXPECT_TRUE(buyer.TakePurchases().empty());
  // Once between runs: it does not open the shop again before a run.
  EXPECT_FALSE(buyer.Act());

  // Opened again by hand: Buy looks and acts disabled for what cannot be paid.
  battle_.shopButton->Press();
  Step();
  EXPECT_TRUE(battle_.shopScreen->ActiveInHierarchy());
  EXPECT_FALSE(Screen().buyButton->Interactable());
  const int balance = battle_.money->Money();
  Screen().Buy();
  EXPECT_EQ(battle_.money->Money(), balance);
  Screen().Scroll(100);
  EXPECT_EQ(Screen().FirstVisible(), static_cast<int>(Screen().rows.size()) - Screen().visibleRows);
  Screen().Scroll(-100);
  EXPECT_EQ(Screen().FirstVisible(), 0);
}

// The levels bought reach a later launch on the same save: its arrows hit harder.
TEST_F(ShopBuyerTest, ALaterStartOnTheSameSaveFiresStrongerArrows) {
  const float freshDamage = battle_.arrowTemplate->_damage;
  ShopBuyer buyer(scene_, battle_, ShopBuyer::Policy::Cheapest, 1);
  ASSERT_TRUE(Shop(buyer));
  const int level = scene_.Doubles().prefs.ReadInt(PreferenceKey::IndexUpgradeDamage, 0);
  ASSERT_GE(level, 1);

  TestScene later;
  for (const auto& [key, value] : scene_.Doubles().prefs.Snapshot()) later.Doubles().prefs.WriteInt(key, value);
  const BattleScene relaunched = BattleSceneBuilder(later, tuning_).Build();
  later.Step(Seconds{1.0 / 60.0});
  // The quick damage item's level bought, plus the crossbow track's.
  const QuickItemTuning& quickDamage = tuning_.quickItems.damage;
  const int quickLevel = scene_.Doubles().prefs.ReadInt(quickDamage.key, 0);
  EXPECT_FLOAT_EQ(relaunched.arrowTemplate->_damage,
                  quickDamage.levels.at(static_cast<std::size_t>(quickLevel)).value +
                      tuning_.shop.crossbowDamage.at(static_cast<std::size_t>(level)).value);
  EXPECT_GT(relaunched.arrowTemplate->_damage, freshDamage);
}

// From the end of a run the shop opens in place of the menu, the run cleared as Continue
// clears it; Back brings the menu.
TEST_F(ShopBuyerTest, TheEndOfARunOpensTheShopAndBackReturnsToTheMenu) {
  battle_.playButton->Press();
  Step();
  battle_.rewardedMenu->gameObject().SetActive(true);
  battle_.rewardPanel->SetActive(true);
  battle_.endShopButton->Press();
  Step();
  EXPECT_TRUE(battle_.shopScreen->ActiveInHierarchy());
  EXPECT_FALSE(battle_.menu->ActiveInHierarchy());
  EXPECT_FALSE(battle_.rewardPanel->ActiveInHierarchy());
  EXPECT_FALSE(battle_.rewardedMenu->gameObject().ActiveInHierarchy());
  battle_.shopCloseButton->Press();
  Step();
  EXPECT_FALSE(battle_.shopScreen->ActiveInHierarchy());
  EXPECT_TRUE(battle_.menu->ActiveInHierarchy());
}

TEST_F(ShopBuyerTest, NoneNeverOpensTheShop) {
  ShopBuyer buyer(scene_, battle_, ShopBuyer::Policy::None, 1);
  EXPECT_FALSE(buyer.Act());
  Step();
  EXPECT_FALSE(battle_.shopScreen->ActiveInHierarchy());
  EXPECT_EQ(battle_.money->Money(), 500);
}

TEST_F(ShopBuyerTest, PolicyNames) {
  EXPECT_EQ(ShopBuyer::ParsePolicy("cheapest"), ShopBuyer::Policy::Cheapest);
  EXPECT_EQ(ShopBuyer::ParsePolicy("random"), ShopBuyer::Policy::Random);
  EXPECT_EQ(ShopBuyer::ParsePolicy("none"), ShopBuyer::Policy::None);
  EXPECT_FALSE(ShopBuyer::ParsePolicy("all"));
}

// Every widget of the open shop lies on the screen, in a phone held upright and in the
// desktop window.
TEST_F(ShopBuyerTest, TheShopFitsPortraitAndLandscapeScreens) {
  battle_.menu->SetActive(false);
  battle_.shopScreen->SetActive(true);
  Step();
  for (glm::vec2 size : {glm::vec2(540, 1170), glm::vec2(1280, 720)}) {
    scene_.System<ck::Screen>().Size(size);
    Step();
    for (const UiRect* rect : battle_.shopScreen->GetComponentsInChildren<UiRect>()) {
      const std::string& name = rect->gameObject().Name();
      // A caption's box is wider than its text, which is centred on its button.
      if (name == "Background" || name == "Shop" || name.ends_with("Caption")) continue;
      if (!rect->gameObject().ActiveInHierarchy()) continue;
      const ScreenRect on = rect->ScreenRect();
      EXPECT_GE(on.min.x, -0.5f) << rect->gameObject().Name() << " at " << size.x;
      EXPECT_GE(on.min.y, -0.5f) << rect->gameObject().Name() << " at " << size.x;
      EXPECT_LE(on.max.x, size.x + 0.5f) << rect->gameObject().Name() << " at " << size.x;
      EXPECT_LE(on.max.y, size.y + 0.5f) << rect->gameObject().Name() << " at " << size.x;
    }
  }
}

}  // namespace
}  // namespace ck
