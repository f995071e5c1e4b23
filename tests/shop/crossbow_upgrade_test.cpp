#include "shop/crossbow_upgrade.h"

#include <gtest/gtest.h>

namespace ck {
namespace {

TEST(CrossbowUpgrade, ShotSpeedTableFollowsItsRule) {
  CrossbowUpgrade track;
  track.Rr();
  ASSERT_EQ(track.SpeedShotUpgrade.size(), 161u);
  struct Row {
    int level, price;
    float value;
  };
  for (const Row& row : {Row{0, 0, 0.9f}, Row{1, 250, 1.0f}, Row{2, 500, 1.1f}, Row{21, 10000, 3.0f},
                         Row{22, 11000, 3.1f}, Row{91, 80000, 10.0f}, Row{92, 81000, 10.5f}, Row{110, 99000, 19.5f},
                         Row{111, 100000, 20.0f}, Row{151, 100000, 40.0f}, Row{152, 100000, 41.0f},
                         Row{159, 100000, 48.0f}, Row{160, 100000, 50.0f}}) {
    EXPECT_EQ(track.SpeedShotUpgrade[row.level].price, row.price) << row.level;
    EXPECT_EQ(track.SpeedShotUpgrade[row.level].value, row.value) << row.level;
  }
}

}  // namespace
}  // namespace ck
