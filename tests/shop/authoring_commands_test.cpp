/*
 * Runs two table-filling commands on upgrade items built by hand and reads the resulting rows.
 * UpgradeASDADASDASDASDASD rewrites the prices and values of its linked item, while FillUpgrade
 * carries prices from the damage table to the speed table. Neither command changes the number of
 * rows.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/scene.h"
#include "platform/test_scene.h"
#include "shop/fill_upgrade.h"
#include "shop/upgrade_asdadasdasdasdasd.h"
#include "shop/upgrade_damage.h"
#include "shop/upgrade_speed.h"

namespace ck {
namespace {

struct LevelCase {
  int level;
  int price;
  float value;  // the running single-precision sum, drift included
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.level; }

class UpgradeTableRule : public testing::TestWithParam<LevelCase> {};

TEST_P(UpgradeTableRule, RewritesEveryLevelInPlace) {
  TestScene scene;
  UpgradeDamage& item = scene.CreateObject("Damage").AddComponent<UpgradeDamage>();
  // All 21 rows start at price 9 and value 9, which no expected row has, so a level the command
  // skipped would show.
  item._upgrades.assign(21, Upgrade(9, 9.0f));
  UpgradeASDADASDASDASDASD& command = scene.CreateObject("Fill").AddComponent<UpgradeASDADASDASDASDASD>();
  command.UpgradeItem = item;
  command.ASASDASD();
  ASSERT_EQ(item._upgrades.size(), 21u);
  EXPECT_EQ(item._upgrades[GetParam().level].price, GetParam().price);
  // The comparison is exact on purpose: level 3 must hold 1.3000001f, the accumulated sum, and not
  // 1.3f.
  EXPECT_EQ(item._upgrades[GetParam().level].value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradeTableRule,
                         testing::Values(LevelCase{0, 0, 1.0f}, LevelCase{1, 250, 1.1f}, LevelCase{3, 750, 1.3000001f},
                                         LevelCase{10, 2500, 2.0000002f}, LevelCase{20, 5000, 2.9999993f}));

TEST(FillUpgrade, CopiesPricesOfTheLevelsBothTablesHave) {
  TestScene scene;
  UpgradeDamage& damage = scene.CreateObject("Damage").AddComponent<UpgradeDamage>();
  damage._upgrades = {Upgrade(0, 1.0f), Upgrade(300, 2.0f), Upgrade(900, 3.0f)};
  UpgradeSpeed& speed = scene.CreateObject("Speed").AddComponent<UpgradeSpeed>();
  // With two rows against three, prices 5 and 7 become 0 and 300, the 900 is not copied, and the
  // speed values stay.
  speed._upgrades = {Upgrade(5, 0.1f), Upgrade(7, 0.2f)};
  FillUpgrade& command = scene.CreateObject("Fill").AddComponent<FillUpgrade>();
  command.upgradeDamage = damage;
  command.upgradeSpeed = speed;
  command.asdasdasd();
  ASSERT_EQ(speed._upgrades.size(), 2u);
  EXPECT_EQ(speed._upgrades[0].price, 0);
  EXPECT_EQ(speed._upgrades[1].price, 300);
  EXPECT_EQ(speed._upgrades[1].value, 0.2f);
}

}  // namespace
}  // namespace ck
