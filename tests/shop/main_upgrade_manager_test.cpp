/*
 * Tests the shop controller from the player's side: Select stores an entry number and draws its
 * labels, then Buy or BuyADS acts on that selection. Purchases go through the money balance, the
 * level or unlock flag, the stored preferences and the labels, and the tests compare these after
 * both accepted and refused attempts. Levels and flags written to the preferences before Begin are
 * the starting state of a case. Entry numbers run from 1 to 14 with no entry 3.
 */
#include "shop/main_upgrade_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "shop/shop_test_scene.h"

namespace ck {
namespace {

using test::ShopTestScene;

struct LabelCase {
  const char* name;
  int entry;
  const char* key;  // the stored level or flag the case starts from
  int stored;
  const char* type;
  const char* value;
  const char* price;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class ShopLabels : public testing::TestWithParam<LabelCase> {};

// Labels show the stored level's value, the next level's value and the next level's price. For
// shot speed at level 21 that is 3, 3.1 and 11000. At the last level the value becomes MAX:50 and
// the price MAX.
TEST_P(ShopLabels, SelectDrawsTypeValueAndPrice) {
  const LabelCase& c = GetParam();
  ShopTestScene shop;
  shop.prefs.WriteInt("BuyFireArrow", 1);
  shop.prefs.WriteInt("BuyThroughArrows", 1);
  // The case's own key is written after the two unlock flags, so that FireArrows and ThroughArrows
  // can set their flag back to 0 and be drawn as not yet owned.
  shop.prefs.WriteInt(c.key, c.stored);
  shop.Begin();
  shop.shop->Select(c.entry);
  EXPECT_EQ(shop.Type(), c.type);
  EXPECT_EQ(shop.Value(), c.value);
  EXPECT_EQ(shop.Price(), c.price);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ShopLabels,
    testing::Values(LabelCase{"MaxHpFirst", 1, "IndexUpgradeMaxHp", 0, "Upgrade", "0⇒2", "100"},
                    LabelCase{"MaxHpLast", 1, "IndexUpgradeMaxHp", 2, "Upgrade", "MAX:5", "MAX"},
                    LabelCase{"RegenFirst", 2, "IndexUpgradeRengen", 0, "Upgrade", "0⇒1", "500"},
                    LabelCase{"RegenLast", 2, "IndexUpgradeRengen", 10, "Upgrade", "MAX:10", "MAX"},
                    LabelCase{"FireArrows", 4, "BuyFireArrow", 0, "Open", "", "200"},
                    LabelCase{"FireDamageFirst", 5, "IndexUpgradeFireDamage", 0, "Upgrade", "10⇒15", "2500"},
                    LabelCase{"FireDamageLast", 5, "IndexUpgradeFireDamage", 14, "Upgrade", "MAX:80", "MAX"},
                    LabelCase{"FireTime", 6, "IndexUpgradeFireTime", 1, "Upgrade", "2⇒5", "300"},
                    LabelCase{"DoubleFragments", 7, "BuyDoubleFragments", 0, "OPEN", "", "150"},
                    LabelCase{"CrossbowDamage", 8, "IndexUpgradeDamage", 0, "Upgrade", "0⇒2", "100"},
                    LabelCase{"ShotSpeedFirst", 9, "IndexUpgradeSpeedShot", 0, "Upgrade", "0.9⇒1", "250"},
                    LabelCase{"ShotSpeedBandEdge", 9, "IndexUpgradeSpeedShot", 21, "Upgrade", "3⇒3.1", "11000"},
                    LabelCase{"ShotSpeedLast", 9, "IndexUpgradeSpeedShot", 160, "Upgrade", "MAX:50", "MAX"},
                    LabelCase{"Gravity", 10, "IndexUpgradeGravitationArrow", 0, "Upgrade", "0⇒2", "100"},
                    LabelCase{"ThroughArrows", 11, "BuyThroughArrows", 0, "OPEN", "", "250"},
                    LabelCase{"ThroughDamage", 12, "IndexUpgradeDamageThroughArrows", 1, "Upgrade", "35⇒40", "5000"},
                    LabelCase{"ThroughChance", 13, "IndexUpgradeСhanceThrough", 0, "Upgrade", "0⇒2", "100"},
                    LabelCase{"TripleFragments", 14, "BuyTripleFragments", 0, "Upgrade", "", "400"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainUpgradeManager, AnIndexWithoutAnEntryIsStoredButDrawsAndBuysNothing) {
  // These are the gap at 3 and numbers just outside the table at both ends.
  for (int index : {0, 3, -1, 15}) {
    ShopTestScene shop;
    shop.Begin();
    // Entry 8 is selected first to leave known text on the panel, which an index without an entry
    // must not overwrite.
    shop.shop->Select(8);
    shop.shop->Select(index);
    EXPECT_EQ(shop.shop->seletIndex, index);
    EXPECT_EQ(shop.Value(), "0⇒2") << index;
    shop.shop->Buy();
    // With a video ready, only the missing entry can be what stops BuyADS.
    shop.ads.rewardedReady = true;
    shop.shop->BuyADS();
    EXPECT_EQ(shop.money->Money(), 1000) << index;
    EXPECT_EQ(shop.ads.rewardedPlays, 0) << index;
  }
}

TEST(MainUpgradeManager, BuyPaysTheNextLevelDownToZeroAndNeverPastTheTable) {
  // 400 coins cover exactly the first two gravity levels, 100 and 300.
  ShopTestScene shop(400);
  shop.Begin();
  std::vector<std::string> bought;
  // The event passes the entry, the level reached and the coins paid, so the first purchase is
  // recorded as 10:1:100.
  shop.shop->Purchased.Add([&](int entry, int level, int paid) {
    bought.push_back(std::to_string(entry) + ":" + std::to_string(level) + ":" + std::to_string(paid));
  });
  shop.shop->Select(10);
  shop.shop->Buy();
  shop.shop->Buy();  // 300 for level 2: the balance is exactly enough
  EXPECT_EQ(shop.money->Money(), 0);
  EXPECT_EQ(shop.crossbow->IndexUpgradeGravitationArrow(), 2);
  EXPECT_EQ(shop.prefs.ReadInt("IndexUpgradeGravitationArrow", 0), 2);
  EXPECT_EQ(shop.Price(), "MAX");
  // Money with an argument adds to the balance, here from 0 to 1000, so the next refusal is not
  // for lack of coins.
  shop.money->Money(1000);
  shop.shop->Buy();  // at the maximum
  EXPECT_EQ(shop.crossbow->IndexUpgradeGravitationArrow(), 2);
  EXPECT_EQ(shop.money->Money(), 1000);
  // Two records for three calls to Buy: the refused one raises no Purchased event.
  EXPECT_EQ(bought, (std::vector<std::string>{"10:1:100", "10:2:300"}));
}

TEST(MainUpgradeManager, BuyWithoutTheCoinsChangesNothing) {
  // One coin short of the 100 that the first damage level costs.
  ShopTestScene shop(99);
  shop.Begin();
  shop.shop->Select(8);
  shop.shop->Buy();
  EXPECT_EQ(shop.money->Money(), 99);
  EXPECT_EQ(shop.crossbow->IndexUpgradeDamage(), 0);
  EXPECT_FALSE(shop.shop->ActiveButtonADSDamage());
  EXPECT_EQ(shop.Value(), "0⇒2");
}

struct GatingCase {
  const char* name;
  std::vector<const char*> owned;  // flags stored before the start
  int entry;
  bool sold;
};

void PrintTo(const GatingCase& c, std::ostream* os) { *os << c.name; }

class ShopGating : public testing::TestWithParam<GatingCase> {};

// CanBuy and Buy have to agree: a sold entry costs coins and goes to level 1, a refused one keeps
// both its level and the balance.
TEST_P(ShopGating, AnEntryIsSoldOnlyWhenItWouldActInARun) {
  const GatingCase& c = GetParam();
  ShopTestScene shop(100000);
  for (const char* key : c.owned) shop.prefs.WriteInt(key, 1);
  shop.Begin();
  EXPECT_EQ(shop.shop->CanBuy(c.entry), c.sold);
  // Read before the purchase, since a refused entry need not start at level 0, as with an unlock
  // that is already owned.
  const int before = shop.shop->Level(c.entry);
  shop.shop->Select(c.entry);
  shop.shop->Buy();
  EXPECT_EQ(shop.money->Money() < 100000, c.sold);
  EXPECT_EQ(shop.shop->Level(c.entry), c.sold ? 1 : before);
}

// Fire and through levels wait for their unlock. Triple fragments are sold with or without the
// double ones, but the double ones are not sold after the triple. An owned unlock is not sold
// again.
INSTANTIATE_TEST_SUITE_P(Entries, ShopGating,
                         testing::Values(GatingCase{"FireDamageBeforeFireArrows", {}, 5, false},
                                         GatingCase{"FireTimeBeforeFireArrows", {}, 6, false},
                                         GatingCase{"FireDamageWithFireArrows", {"BuyFireArrow"}, 5, true},
                                         GatingCase{"ThroughDamageBeforeThroughArrows", {}, 12, false},
                                         GatingCase{"ThroughChanceWithThroughArrows", {"BuyThroughArrows"}, 13, true},
                                         GatingCase{"FireArrowsOwned", {"BuyFireArrow"}, 4, false},
                                         GatingCase{"DoubleAfterTriple", {"BuyTripleFragments"}, 7, false},
                                         GatingCase{"TripleAfterDouble", {"BuyDoubleFragments"}, 14, true},
                                         GatingCase{"TripleWithoutDouble", {}, 14, true},
                                         GatingCase{"MaxHpAlwaysSold", {}, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainUpgradeManager, AnUnlockIsOwnedBeforeItsClickEventRunsSoABoundBuyCannotChargeTwice) {
  ShopTestScene shop;
  shop.Begin();
  bool ownedInClick = false;
  shop.shop->fragmentDouble->onClick.Add([&] {
    ownedInClick = shop.fragments->BuyDoubleFragments();
    // This Buy runs inside the outer one. The unlock is already owned by then, so the nested call
    // charges nothing and 1000 coins drop by 150 just once.
    shop.shop->Buy();
  });
  shop.shop->Select(7);
  shop.shop->Buy();
  EXPECT_TRUE(ownedInClick);
  EXPECT_EQ(shop.money->Money(), 850);
  EXPECT_EQ(shop.prefs.ReadInt("BuyDoubleFragments", 0), 1);
  EXPECT_EQ(shop.Price(), "150");  // the panel keeps the unlock's price until the next Select
}

TEST(MainUpgradeManager, FailedUnlockPaymentLeavesTheUnlockAndClickEventAlone) {
  // 399 coins are one short of the triple unlock's 400; the single coin added later makes the
  // second attempt succeed.
  ShopTestScene shop(399);
  shop.Begin();
  int clicks = 0;
  shop.shop->fragmentTriple->onClick.Add([&] { ++clicks; });
  shop.shop->Select(14);
  shop.shop->BuyADS();  // an unlock pays coins even through the video button
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(shop.fragments->BuyTripleFragments());
  shop.money->Money(1);
  shop.shop->BuyADS();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shop.money->Money(), 0);
  EXPECT_EQ(shop.ads.rewardedPlays, 0);
}

TEST(MainUpgradeManager, VideoOfferOpensWithACoinPurchaseClosesWithAVideoAndSurvivesARestart) {
  // Declared outside the block so that the preferences outlive the first scene.
  MemoryPreferenceStore saved;
  {
    ShopTestScene shop;
    shop.Begin();
    shop.shop->Select(8);
    EXPECT_FALSE(shop.VideoButtonShown());
    shop.shop->Buy();
    EXPECT_TRUE(shop.VideoButtonShown());
    // The offer belongs to the damage track: entry 1 hides the button, and returning to entry 8
    // shows it again.
    shop.shop->Select(1);
    EXPECT_FALSE(shop.VideoButtonShown());
    shop.shop->Select(8);
    EXPECT_TRUE(shop.VideoButtonShown());
    for (const auto& [key, value] : shop.prefs.Snapshot()) saved.WriteInt(key, value);
  }
  ShopTestScene shop;
  for (const auto& [key, value] : saved.Snapshot()) shop.prefs.WriteInt(key, value);
  shop.Begin();
  EXPECT_TRUE(shop.shop->ActiveButtonADSDamage());
  shop.shop->Select(8);
  EXPECT_TRUE(shop.VideoButtonShown());
  shop.shop->BuyADS();  // no video ready: nothing at all
  EXPECT_EQ(shop.crossbow->IndexUpgradeDamage(), 1);
  EXPECT_TRUE(shop.VideoButtonShown());
  shop.ads.rewardedReady = true;
  int levelWhenVideoStarts = -1;
  // The hook runs while the video is being requested and records the level at that moment. Reading
  // 1 there and 2 afterwards shows that the level is granted after the request.
  shop.ads.onPlayRewarded = [&] { levelWhenVideoStarts = shop.crossbow->IndexUpgradeDamage(); };
  const int balance = shop.money->Money();
  shop.shop->BuyADS();
  EXPECT_EQ(levelWhenVideoStarts, 1);  // the level comes right after the request
  EXPECT_EQ(shop.crossbow->IndexUpgradeDamage(), 2);
  EXPECT_EQ(shop.money->Money(), balance);
  EXPECT_FALSE(shop.VideoButtonShown());
  // The closed offer is stored as 0, and the default of -1 would expose a key that was never
  // written.
  EXPECT_EQ(shop.prefs.ReadInt("ActiveButtonADSDamage", -1), 0);
}

TEST(MainUpgradeManager, VideoButtonHidesWhenACoinPurchaseReachesTheMaximum) {
  ShopTestScene shop;
  // From level 1 a single purchase takes the damage track to its maximum. The offer flag is then
  // on while the button stays hidden, so the flag alone does not decide whether a video can be
  // played.
  shop.prefs.WriteInt("IndexUpgradeDamage", 1);
  shop.Begin();
  shop.shop->Select(8);
  shop.shop->Buy();
  EXPECT_TRUE(shop.shop->ActiveButtonADSDamage());
  EXPECT_FALSE(shop.VideoButtonShown());
  shop.ads.rewardedReady = true;
  shop.shop->BuyADS();
  EXPECT_EQ(shop.ads.rewardedPlays, 0);
}

TEST(MainUpgradeManager, StoredKeysAfterPurchases) {
  ShopTestScene shop(5000);
  shop.Begin();
  // Unlocks 4 and 11 come before the levels that depend on them, and 7 before 14. The ten
  // purchases cost 4950, which leaves 50 of the 5000 coins. Entry 9 is bought twice and so ends at
  // level 2.
  for (int entry : {4, 5, 9, 9, 11, 13, 7, 14, 1, 2}) {
    shop.shop->Select(entry);
    shop.shop->Buy();
  }
  // Tracks without a purchase, such as IndexUpgradeDamage, are expected too, with a stored 0.
  const std::map<std::string, int> expected = {{"ActiveButtonADSSpeed", 1},
                                               {"BuyDoubleFragments", 1},
                                               {"BuyFireArrow", 1},
                                               {"BuyThroughArrows", 1},
                                               {"BuyTripleFragments", 1},
                                               {"IndexUpgradeDamage", 0},
                                               {"IndexUpgradeDamageThroughArrows", 0},
                                               {"IndexUpgradeFireDamage", 1},
                                               {"IndexUpgradeFireTime", 0},
                                               {"IndexUpgradeGravitationArrow", 0},
                                               {"IndexUpgradeMaxHp", 1},
                                               {"IndexUpgradeRengen", 1},
                                               {"IndexUpgradeSpeedShot", 2},
                                               {"IndexUpgradeСhanceThrough", 1}};
  std::map<std::string, int> stored;
  for (const auto& [key, value] : shop.prefs.Snapshot()) {
    // Other preferences are left out of the comparison, while an expected key that is absent still
    // makes the maps differ.
    if (expected.count(key)) stored[key] = value;
  }
  EXPECT_EQ(stored, expected);
  EXPECT_FALSE(shop.prefs.HasKey("ActiveButtonADSDamage"));  // only a purchase of its track writes it
  EXPECT_EQ(shop.money->Money(), 50);
}

}  // namespace
}  // namespace ck
