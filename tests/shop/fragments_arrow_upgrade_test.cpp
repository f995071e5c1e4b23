/*
 * Tests which of the double, triple and lock buttons shows after a start, for different stored
 * unlock flags. Double is applied first and triple after it, so triple wins when both are owned.
 */
#include "shop/fragments_arrow_upgrade.h"

#include <gtest/gtest.h>

#include "shop/shop_test_scene.h"

namespace ck {
namespace {

using test::ShopTestScene;

TEST(FragmentsArrowUpgrade, StartReappliesTheStoredUnlocksDoubleFirst) {
  struct Case {
    int doubleStored, tripleStored;
    bool doubleShown, tripleShown, lockShown;
  };
  for (const Case& c : {Case{0, 0, false, false, true}, Case{1, 0, true, false, false}, Case{0, 1, false, true, false},
                        Case{1, 1, false, true, false}, Case{2, 2, false, false, true}}) {
    ShopTestScene shop;
    shop.prefs.WriteInt("BuyDoubleFragments", c.doubleStored);
    shop.prefs.WriteInt("BuyTripleFragments", c.tripleStored);
    shop.Begin();
    EXPECT_EQ(shop.fragments->ButtonDouble->ActiveSelf(), c.doubleShown) << c.doubleStored << c.tripleStored;
    EXPECT_EQ(shop.fragments->ButtonTriple->ActiveSelf(), c.tripleShown) << c.doubleStored << c.tripleStored;
    EXPECT_EQ(shop.fragments->ButtonLock->ActiveSelf(), c.lockShown) << c.doubleStored << c.tripleStored;
    // With -1 as the fallback, this also shows that the start creates a missing key, and that a
    // stored 2 is written back as 0.
    EXPECT_EQ(shop.prefs.ReadInt("BuyTripleFragments", -1), c.tripleStored == 1 ? 1 : 0);
  }
}

}  // namespace
}  // namespace ck
