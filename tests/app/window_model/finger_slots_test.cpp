#include "app/window_model/finger_slots.h"

#include <gtest/gtest.h>

namespace ck {
namespace {

TEST(FingerSlotsTest, FingersTakeTheLowestFreeIdFromZero) {
  FingerSlots slots;
  EXPECT_EQ(slots.Press(7, 900001), 0);
  EXPECT_EQ(slots.Press(7, 900002), 1);
  EXPECT_EQ(slots.Press(8, 900001), 2);  // the same finger number on another device is another finger
  EXPECT_EQ(slots.Release(7, 900001), 0);
  EXPECT_EQ(slots.Press(7, 900003), 0);  // reused
  EXPECT_EQ(slots.Find(7, 900002), 1);
  EXPECT_EQ(slots.Press(7, 900002), 1);  // a repeated down keeps its id
}

TEST(FingerSlotsTest, UnknownFingersAreIgnored) {
  FingerSlots slots;
  EXPECT_FALSE(slots.Release(1, 2).has_value());
  slots.Press(1, 2);
  slots.Clear();
  EXPECT_FALSE(slots.Find(1, 2).has_value());
  EXPECT_FALSE(slots.Release(1, 2).has_value());
}

}  // namespace
}  // namespace ck
