/*
 * Checks where TextWrap::Wrap turns a space into a line break and which run that break ends up in.
 * The width function is passed in, so a fixed ten units a character lets every expected break be
 * counted by hand. The table compares only the joined text, and the last test looks at the runs
 * themselves.
 */
#include "platform/ui/text_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace ck {
namespace {

// Ten units a character, so a width of 60 holds six.
float Monospace(std::string_view text) { return 10.0f * static_cast<float>(text.size()); }

std::string Joined(const std::vector<TextRun>& runs) {
  std::string text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

struct WrapCase {
  const char* why;
  const char* text;
  float width;
  const char* wrapped;
};

class TextWrapCases : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapCases, BreaksAtTheLastSpaceThatFits) {
  EXPECT_EQ(Joined(TextWrap::Wrap({TextRun{GetParam().text}}, GetParam().width, Monospace)), GetParam().wrapped);
}

// The limit is inclusive: at 50 units "ab cd" measures exactly 50 and stays on one line.
INSTANTIATE_TEST_SUITE_P(
    Lines, TextWrapCases,
    testing::Values(WrapCase{"fits: unchanged", "ab cd", 60.0f, "ab cd"},
                    WrapCase{"two words per line", "ab cd ef gh", 50.0f, "ab cd\nef gh"},
                    WrapCase{"a word wider than the line stays whole", "abcdefgh ij", 50.0f, "abcdefgh\nij"},
                    WrapCase{"a break in the text starts the count again", "abcd\nef gh", 50.0f, "abcd\nef gh"},
                    WrapCase{"one long word is left as it is", "abcdefghij", 30.0f, "abcdefghij"}));

TEST(TextWrap, KeepsEachPiecesColourAcrossABreak) {
  const TextRun green{"Chance: ", Color{0.0f, 0.5f, 0.0f, 1.0f}, true};
  const TextRun white{"10 %"};
  const std::vector<TextRun> wrapped = TextWrap::Wrap({green, white}, 80.0f, Monospace);
  ASSERT_EQ(wrapped.size(), 2u);
  // "Chance: 10" would need 100 units of the 80, so the break takes the place of the space that
  // ends the green run, and the newline stays in that run.
  EXPECT_EQ(wrapped[0].text, "Chance:\n");
  EXPECT_EQ(wrapped[0].color, green.color);
  EXPECT_EQ(wrapped[1].text, "10 %");
  EXPECT_FALSE(wrapped[1].hasColor);
}

}  // namespace
}  // namespace ck
