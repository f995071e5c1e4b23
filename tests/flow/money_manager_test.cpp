/*
 * Checks how the coin balance is loaded, changed and stored, using an in-memory preference store
 * in place of a real one. Tests seed the store first and then begin the scene, which is when the
 * manager reads its balance or grants the opening 500. After that they change the balance through
 * the manager and compare the labels, the listeners and the stored value. A separate table covers
 * the conversion of fractional amounts to whole coins.
 */
#include "flow/money_manager.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "platform/core/scene.h"
#include "platform/services/testing/memory_preference_store.h"
#include "platform/ui/label.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

class MoneyManagerTest : public testing::Test {
 protected:
  MoneyManagerTest() { scene.UseService<PreferenceStore>(prefs); }

  // Seed prefs before calling this: Begin makes the manager read them. The labels are attached
  // first so that they show the loaded balance.
  MoneyManager& Launch() {
    GameObject& object = scene.CreateObject("Money");
    MoneyManager& money = object.AddComponent<MoneyManager>();
    money._textMoneyMenu = scene.CreateObject("MenuCoins").AddComponent<Label>();
    money._textMoneyGame = scene.CreateObject("GameCoins").AddComponent<Label>();
    scene.Begin();
    return money;
  }

  // Declared before the scene so that it is destroyed after it; the scene's services use this very
  // object.
  MemoryPreferenceStore prefs;
  TestScene scene;
};

TEST_F(MoneyManagerTest, FirstLaunchGrants500AndStoresIt) {
  int heard = -1;
  // Built by hand instead of through Launch, because the listener must be added before Begin to
  // hear the opening grant.
  GameObject& object = scene.CreateObject("Money");
  MoneyManager& money = object.AddComponent<MoneyManager>();
  money.MoneySmen.Add([&] { heard = money.Money(); });
  scene.Begin();
  EXPECT_EQ(money.Money(), 500);
  EXPECT_EQ(heard, 500);
  EXPECT_EQ(prefs.ReadInt(PreferenceKey::Money, 0), 500);
  EXPECT_EQ(prefs.ReadInt(PreferenceKey::NewGame, 0), 1);
  EXPECT_EQ(MoneyManager::instance.Get(), &money);
}

TEST_F(MoneyManagerTest, LaterLaunchReadsTheBalanceAndStoresNothing) {
  prefs.WriteInt(PreferenceKey::NewGame, 1);
  prefs.WriteInt(PreferenceKey::Money, 1234);
  // Counted after the seeding, so any difference later is a write by the manager.
  const int writes = prefs.WriteCount();
  MoneyManager& money = Launch();
  EXPECT_EQ(money.Money(), 1234);
  EXPECT_EQ(money._textMoneyMenu->Text(), "1234");
  EXPECT_EQ(money._textMoneyGame->Text(), "1234");
  EXPECT_EQ(prefs.WriteCount(), writes);
}

// The NewGame flag decides, not the presence of a balance: without it the stored 900 is
// overwritten.
TEST_F(MoneyManagerTest, BalanceWithoutTheFirstLaunchFlagIsReplacedBy500) {
  prefs.WriteInt(PreferenceKey::Money, 900);
  EXPECT_EQ(Launch().Money(), 500);
  EXPECT_EQ(prefs.ReadInt(PreferenceKey::Money, 0), 500);
}

TEST_F(MoneyManagerTest, WritingAddsRedrawsNotifiesAndStores) {
  prefs.WriteInt(PreferenceKey::NewGame, 1);
  prefs.WriteInt(PreferenceKey::Money, 200);
  MoneyManager& money = Launch();
  std::string labelWhenHeard;
  money.MoneySmen.Add([&] { labelWhenHeard = money._textMoneyGame->Text(); });
  money.Money(-300);  // nothing here stops a negative balance; spenders check first
  EXPECT_EQ(money.Money(), -100);
  EXPECT_EQ(money._textMoneyMenu->Text(), "-100");
  EXPECT_EQ(labelWhenHeard, "-100");  // the labels are redrawn before the listeners hear
  EXPECT_EQ(prefs.ReadInt(PreferenceKey::Money, 0), -100);
}

// Only 10 coins of room are left, so adding 500000 must stop at INT_MAX, in the store as well.
TEST_F(MoneyManagerTest, BalanceSaturatesInsteadOfWrapping) {
  prefs.WriteInt(PreferenceKey::NewGame, 1);
  prefs.WriteInt(PreferenceKey::Money, INT_MAX - 10);
  MoneyManager& money = Launch();
  money.Money(500000);
  EXPECT_EQ(money.Money(), INT_MAX);
  EXPECT_EQ(prefs.ReadInt(PreferenceKey::Money, 0), INT_MAX);
}

struct CoinsCase {
  double amount;
  int coins;
};

void PrintTo(const CoinsCase& c, std::ostream* os) { *os << c.amount; }

class MoneyManagerCoins : public testing::TestWithParam<CoinsCase> {};

TEST_P(MoneyManagerCoins, TruncatesTowardZeroWithinRange) {
  EXPECT_EQ(MoneyManager::Coins(GetParam().amount), GetParam().coins);
}

// -7.5 gives -7, where rounding down would give -8. Amounts beyond int stop at its limits, and
// NaN, which has no integer value, becomes 0.
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyManagerCoins,
                         testing::Values(CoinsCase{7.5, 7}, CoinsCase{-7.5, -7}, CoinsCase{0.99, 0},
                                         CoinsCase{1e12, INT_MAX}, CoinsCase{-1e12, INT_MIN},
                                         CoinsCase{std::numeric_limits<double>::quiet_NaN(), 0}));

}  // namespace
}  // namespace ck
