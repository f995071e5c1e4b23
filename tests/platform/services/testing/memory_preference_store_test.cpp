/*
 * Checks that the in-memory store gives defaults, keeps look-alike keys apart and clears like the
 * real one, and that tests can inspect its contents.
 */
#include "platform/services/testing/memory_preference_store.h"

#include <gtest/gtest.h>

namespace ck {
namespace {

TEST(MemoryPreferenceStore, BehavesAsTheStoreAndCountsWrites) {
  MemoryPreferenceStore store;
  EXPECT_EQ(store.ReadInt("Money", 4), 4);
  store.WriteInt("Money", 500);
  store.WriteInt("Money", 500);
  store.WriteInt("IndexUpgrade\u0421hanceThrough", 2);
  EXPECT_EQ(store.ReadInt("Money", 0), 500);
  EXPECT_FALSE(store.HasKey("IndexUpgradeChanceThrough"));
  EXPECT_EQ(store.Snapshot(), (std::map<std::string, int>{{"IndexUpgrade\u0421hanceThrough", 2}, {"Money", 500}}));
  // Three calls, although the second repeats a stored value: writes are counted, not changes.
  EXPECT_EQ(store.WriteCount(), 3);

  store.ClearAll();
  EXPECT_FALSE(store.HasKey("Money"));
  EXPECT_TRUE(store.Snapshot().empty());
}

}  // namespace
}  // namespace ck
