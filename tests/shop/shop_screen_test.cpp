// The shop screen in the shipped scene: Buy says why it cannot act, a purchase flashes,
// shows what it took and sounds, and the list follows the finger.
#include "shop/shop_screen.h"

#include <gtest/gtest.h>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "flow/money_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/core/screen.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/flash_image.h"
#include "platform/ui/label.h"
#include "platform/ui/rising_text.h"
#include "platform/ui/ui_rect.h"

namespace ck {
namespace {

// gtest builds a new fixture for each test, so every test begins with a freshly built battle whose
// shop has already been opened, and no purchase or balance change carries over to the next one.
class ShopScreenTest : public testing::Test {
 protected:
  // The first step runs the built scene for a frame before the shop button is pressed, and the
  // second gives the opened screen a frame before the test body reads it. Tuning is loaded in the
  // initializer list because the builder takes it as input.
  ShopScreenTest() : tuning_(TuningLoader::Load(TuningLoader::DefaultFolder())) {
    Log::SetStderr(false);
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    Step();
    battle_.shopButton->Press();
    Step();
  }
  // The setting is static and outlives the fixture, so it is put back here for whatever runs next
  // in the same process.
  ~ShopScreenTest() override { Log::SetStderr(true); }

  void Step() { scene_.Step(Seconds{1.0 / 30.0}); }
  ShopScreen& Screen() { return *battle_.shopScreen->GetComponent<ShopScreen>(); }
  std::string BuyText() { return Screen().buyCaption->Text(); }

  // Declaration order matters: the builder receives both the scene and the tuning, and members are
  // destroyed in reverse, so the tuning outlives the scene and the handles in `battle_` go first.
  Tuning tuning_;
  TestScene scene_;
  BattleScene battle_;
};

TEST_F(ShopScreenTest, BuySaysWhyItCannotAct) {
  // The rest of the test addresses this entry as index 0, so a reordered list stops it here
  // instead of failing later with confusing prices.
  ASSERT_EQ(Screen().rows[0].name, "crossbow_damage");
  Screen().SelectRow(0);
  // No affordable level becomes 0, which the next assertion rejects.
  const int price = Screen().AffordablePrice(0).value_or(0);
  ASSERT_GT(price, 10) << "the first level is affordable with 500 coins";
  EXPECT_EQ(BuyText(), "Buy");
  EXPECT_EQ(Screen().unitLabel->Text(), "extra damage per arrow");
  // Money with an argument adds to the balance, so the difference is passed: 10 - 500 = -490
  // leaves 10 coins. No step follows, so the caption has to change with the balance itself and not
  // on the next frame.
  battle_.money->Money(10 - battle_.money->Money());
  EXPECT_EQ(BuyText(), "Need " + std::to_string(price - 10)) << "redrawn as the balance changes";
  EXPECT_FALSE(Screen().buyButton->Interactable());

  for (int row = 0; row < static_cast<int>(Screen().rows.size()); ++row) {
    if (Screen().rows[row].name != "fire_arrows") continue;
    battle_.money->Money(100000);
    Screen().SelectRow(row);
    Screen().Buy();
    EXPECT_EQ(BuyText(), "Owned") << "an unlock bought once";
  }
}

// One word per state across the list and the details, and a locked entry says what
// unlocks it: fire damage waits for fire arrows.
TEST_F(ShopScreenTest, TheListsWordsAgreeAndALockedEntrySaysWhatUnlocksIt) {
  // Finds a row by name so the test doesn't depend on list order. An unknown name records a
  // failure without stopping the test, and 0 is returned only to give the caller an index.
  const auto row = [this](const std::string& name) {
    for (int i = 0; i < static_cast<int>(Screen().rows.size()); ++i)
      if (Screen().rows[i].name == name) return i;
    ADD_FAILURE() << name;
    return 0;
  };
  const auto levelText = [this](int index) { return Screen().rows[index].level->Text(); };
  // With this many coins the price can't be what blocks the purchase, which leaves the lock as the
  // only reason shown.
  battle_.money->Money(100000);
  Screen().SelectRow(row("fire_damage"));
  EXPECT_EQ(levelText(row("fire_damage")), ShopScreen::kLocked);
  EXPECT_EQ(BuyText(), ShopScreen::kLocked);
  EXPECT_EQ(Screen().unitLabel->Text(), "Locked: buy Fire arrows first");
  EXPECT_EQ(Screen().typeLabel->Text(), ShopScreen::kUpgradeWord);
  for (const char* unlock : {"fire_arrows", "double_fragments", "through_arrows", "triple_fragments"}) {
    SCOPED_TRACE(unlock);
    Screen().SelectRow(row(unlock));
    EXPECT_EQ(levelText(row(unlock)), ShopScreen::kNotOwned);
    EXPECT_EQ(Screen().typeLabel->Text(), ShopScreen::kUnlockWord) << "never the controller's \"OPEN\"";
  }
  // Buying this entry is what lifts the lock on fire damage. The checks below select the fire
  // damage row again, as the details follow the selected row.
  Screen().SelectRow(row("fire_arrows"));
  Screen().Buy();
  EXPECT_EQ(levelText(row("fire_arrows")), ShopScreen::kOwned);
  Screen().SelectRow(row("fire_damage"));
  EXPECT_EQ(levelText(row("fire_damage")), "Lv 0");
  EXPECT_EQ(BuyText(), "Buy");
  // Compares with position 0, so it passes when the text doesn't start with "Locked", including
  // when find returns npos.
  EXPECT_NE(Screen().unitLabel->Text().find("Locked"), 0u) << "its unit again";
}

TEST_F(ShopScreenTest, APurchaseFlashesShowsTheCoinsSpentAndSounds) {
  Screen().SelectRow(0);
  const int price = Screen().AffordablePrice(0).value_or(0);
  // Taken before the purchase because only the increase counts; sounds played earlier must not
  // satisfy the check.
  const auto plays = scene_.System<Audio>().PlayCount();
  Screen().Buy();
  EXPECT_EQ(battle_.money->Money(), 500 - price);
  EXPECT_TRUE(Screen().purchaseFlash->Playing());
  ASSERT_TRUE(Screen().spent->Playing());
  EXPECT_EQ(Screen().spent->label->Text(), "<color=#FF9A8A>-" + std::to_string(price));
  EXPECT_GT(scene_.System<Audio>().PlayCount(), plays);
  // 60 steps of 1/30 s make two seconds, by which time both effects must have ended and switched
  // their own objects off.
  for (int frame = 0; frame < 60; ++frame) Step();
  EXPECT_FALSE(Screen().purchaseFlash->gameObject().ActiveSelf());
  EXPECT_FALSE(Screen().spent->gameObject().ActiveSelf());
}

// A drag of one row's pitch on the screen moves the list by one row, whatever the scale
// the shop is shown at (at 200 % in a landscape window it shrinks back to fit).
TEST_F(ShopScreenTest, ADragOfOneRowOnTheScreenMovesTheListOneRow) {
  for (const float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    scene_.System<ck::Screen>().Size({1280, 720});
    battle_.canvas->InterfaceScale(scale);
    Step();
    ShopScreen& shop = Screen();
    // The second pass starts with the list one row down from the first, so it is scrolled far past
    // the top. The later check for row 0 relies on the scroll stopping there.
    shop.Scroll(-100);
    // Row 0 lies above row 1 and screen y grows upwards, so the difference is positive. It is
    // measured after the step, once the new scale has been laid out, and is in the same screen
    // units as the drag.
    const float pitch = shop.rows[0].object->GetComponent<UiRect>()->ScreenPosition().y -
                        shop.rows[1].object->GetComponent<UiRect>()->ScreenPosition().y;
    ASSERT_GT(pitch, 0.0f);
    PointerEventData drag;
    // Two drags of 0.6 of a row add up to 1.2: the first leaves the list in place, the second
    // carries it over one whole row. The part of a row must therefore be kept between Drag calls.
    drag.delta = {0.0f, pitch * 0.6f};
    shop.Drag(drag);
    EXPECT_EQ(shop.FirstVisible(), 0) << "not yet a row";
    shop.Drag(drag);
    EXPECT_EQ(shop.FirstVisible(), 1);
    shop.EndDrag(drag);
  }
}

}  // namespace
}  // namespace ck
