#include "save/stored_key_ranges.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "platform/base/log.h"
#include "platform/services/checked_preference_store.h"
#include "platform/services/testing/memory_preference_store.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

// A stored value read through the game's key ranges: in range it is used as found,
// outside it reads as the default with one warning and the row stays as it is.
namespace Key = PreferenceKey;

struct StoredCase {
  std::string_view key;
  int stored;
  int read;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.key << " = " << c.stored; }

class StoredKeyRangesTest : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredKeyRangesTest, ReadsInRangeValuesAndDefaultsTheRest) {
  MemoryPreferenceStore stored;
  stored.WriteInt(GetParam().key, GetParam().stored);
  CheckedPreferenceStore checked(stored, StoredKeyRanges::Table());

  Log::Capture log;
  Log::SetStderr(false);
  EXPECT_EQ(checked.ReadInt(GetParam().key, 0), GetParam().read);
  EXPECT_EQ(checked.ReadInt(GetParam().key, 0), GetParam().read);
  Log::SetStderr(true);
  const bool outside = GetParam().read != GetParam().stored;
  ASSERT_EQ(log.Lines().size(), outside ? 1u : 0u) << "one warning per key, however often it is read";
  if (outside) {
    EXPECT_TRUE(log.Contains("\"" + std::string(GetParam().key) + "\" holds " + std::to_string(GetParam().stored)))
        << log.Lines()[0];
  }
  EXPECT_EQ(stored.ReadInt(GetParam().key, 0), GetParam().stored) << "the row waits for the next write";

  checked.WriteInt(GetParam().key, 1);
  EXPECT_EQ(checked.ReadInt(GetParam().key, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredKeyRangesTest,
                         testing::Values(StoredCase{Key::NumberWawe, -3, 0},
                                         StoredCase{Key::NumberWawe, INT_MAX, INT_MAX},
                                         StoredCase{Key::IndexUpgradeDamage, -1, 0},
                                         StoredCase{Key::IndexUpgradeСhanceThrough, INT_MIN, 0},
                                         StoredCase{Key::Interstitial, -5, 0},
                                         // Only 1 sets a flag, so any other value reads as unset.
                                         StoredCase{Key::BuyFireArrow, 2, 0}, StoredCase{Key::NewGame, -1, 0},
                                         StoredCase{Key::NewGame, 1, 1},
                                         // A balance may go below zero by the game's own rules.
                                         StoredCase{Key::Money, -100, -100}, StoredCase{Key::Money, INT_MIN, INT_MIN},
                                         // A quick item's key has no range here: the item clamps its level itself.
                                         StoredCase{"UpgradeDamageQuick", -4, -4}));

}  // namespace
}  // namespace ck
