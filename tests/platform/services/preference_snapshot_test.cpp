/*
 * Checks the text form in which a set of preferences is exported and imported, and the range check
 * applied when a set replaces the stored one. Written values must read back unchanged, while a
 * faulty file yields no values, only a reason. The refusals are table-driven: each case pairs a
 * text with a fragment its reason must contain. The last test uses an in-memory store to show that
 * a refused import changes nothing.
 */
#include "platform/services/preference_snapshot.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "platform/services/checked_preference_store.h"
#include "platform/services/testing/memory_preference_store.h"

namespace ck {
namespace {

constexpr std::string_view kKind = "Test progress";

TEST(PreferenceSnapshotTest, WhatIsWrittenReadsBackExactly) {
  // The set includes a negative number, both ends of the int range, and a key with a Cyrillic
  // letter that must survive as UTF-8.
  const PreferenceStore::Values values{
      {"Money", -40}, {"NumberWawe", 12}, {"IndexUpgrade\u0421hanceThrough", 3}, {"High", INT_MAX}, {"Low", INT_MIN}};
  std::string why;
  const std::optional<PreferenceStore::Values> read =
      PreferenceSnapshot::Read(kKind, PreferenceSnapshot::Write(kKind, values), &why);
  // Stops the test here on failure, because the next line dereferences the optional.
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(*read, values);
  EXPECT_TRUE(PreferenceSnapshot::Read(kKind, PreferenceSnapshot::Write(kKind, {}), &why)) << "an empty save moves too";
}

struct BadFile {
  const char* what;
  std::string text;
  const char* reason;  // a part of the reason given
};
// GoogleTest finds this overload by argument lookup and prints the short label instead of the raw
// bytes of the struct.
void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.what; }

class PreferenceSnapshotRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(PreferenceSnapshotRefuses, TheWholeFileWithItsReason) {
  std::string why;
  EXPECT_FALSE(PreferenceSnapshot::Read(kKind, GetParam().text, &why));
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

const std::string kGood = R"({"kind": "Test progress", "format": 1, "values": {"Money": 5}})";

// 4294967296 is 2 to the 32nd, which would become 0 if cut to 32 bits, so it must be refused
// rather than narrowed. The oversized case appends only spaces, which JSON allows after the
// object, so size is the sole reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceSnapshotRefuses,
    testing::Values(
        BadFile{"empty", "", "not a JSON object"},
        BadFile{"cut short", kGood.substr(0, kGood.size() / 2), "not a JSON object"},
        BadFile{"a list", "[1, 2]", "not a JSON object"},
        BadFile{"bytes, not text", std::string("{\"kind\": \"\xff\xfe\"}"), "not a JSON object"},
        BadFile{"another kind", R"({"kind": "Other", "format": 1, "values": {}})", "not Test progress"},
        BadFile{"a later format", R"({"kind": "Test progress", "format": 2, "values": {}})", "format"},
        BadFile{"no values", R"({"kind": "Test progress", "format": 1})", "no \"values\""},
        BadFile{"a text value", R"({"kind": "Test progress", "format": 1, "values": {"Money": "5"}})", "\"Money\""},
        BadFile{"a fraction", R"({"kind": "Test progress", "format": 1, "values": {"Money": 5.5}})", "\"Money\""},
        BadFile{"beyond 32 bits", R"({"kind": "Test progress", "format": 1, "values": {"Money": 4294967296}})",
                "\"Money\""},
        BadFile{"an empty key", R"({"kind": "Test progress", "format": 1, "values": {"": 1}})", "empty"},
        BadFile{"too large", kGood + std::string(PreferenceSnapshot::kMaxBytes, ' '), "larger than"}));

// The game's ranges hold on import too: one value out of range refuses the whole file and
// the store keeps what it had.
TEST(PreferenceSnapshotTest, AValueOutOfItsRangeRefusesTheWholeImport) {
  MemoryPreferenceStore stored;
  stored.WriteInt("Money", 70);
  // Only "Level" has a range here, so "Money" passes with 900 and the refusal can come from
  // "Level" alone.
  CheckedPreferenceStore checked(stored, {{"Level", {0, 10}}});
  std::string why;
  EXPECT_FALSE(checked.ReplaceAll({{"Money", 900}, {"Level", 11}}, &why));
  EXPECT_NE(why.find("\"Level\" = 11"), std::string::npos) << why;
  // Reads the underlying store directly: "Money" is still 70, so the valid half of the refused set
  // was not written.
  EXPECT_EQ(stored.ReadAll(), (PreferenceStore::Values{{"Money", 70}}));
  // 10 is accepted, which shows that the upper bound is inclusive.
  EXPECT_TRUE(checked.ReplaceAll({{"Money", 900}, {"Level", 10}}, &why)) << why;
  EXPECT_EQ(stored.ReadAll(), (PreferenceStore::Values{{"Money", 900}, {"Level", 10}}));
}

}  // namespace
}  // namespace ck
