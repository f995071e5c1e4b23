/*
 * Checks how colour markup becomes a list of coloured runs, how a label paints the runs that carry
 * no colour of their own, and how colours are read from hex strings and names. The parser's cases
 * are tables fed to one parameterized test, which compares the whole list of runs, so a wrong
 * split fails as surely as a wrong colour.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/ui/label.h"

namespace ck {
namespace {

const Color kYellow = Color::FromHex("#FAFF00");
const Color kGreen = Color::Green();

// The flag is false for text outside any colour tag. White is then only what the parser fills in,
// and a label puts its own colour there.
TextRun Plain(std::string text) { return {std::move(text), Color::White(), false}; }
TextRun Colored(std::string text, Color color) { return {std::move(text), color, true}; }

struct ParseCase {
  const char* text;
  std::vector<TextRun> runs;
};

class RichTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextTest, ParsesIntoColouredRuns) { EXPECT_EQ(RichText::Parse(GetParam().text), GetParam().runs); }

// A colour tag needs no closing tag: it holds to the end of the text or until the next colour tag
// replaces it. Empty text gives no runs, not one empty run.
INSTANTIATE_TEST_SUITE_P(CardLabels, RichTextTest,
                         ::testing::Values(
                             // A new card: the first level's value in green.
                             ParseCase{"<color=green>Chance: 10%", {Colored("Chance: 10%", kGreen)}},
                             ParseCase{"<color=green>HP: +10%", {Colored("HP: +10%", kGreen)}},
                             // A held card: the current value in yellow, the next level's gain in green.
                             ParseCase{"<color=#FAFF00>Chance: 10%<color=green> +5%",
                                       {Colored("Chance: 10%", kYellow), Colored(" +5%", kGreen)}},
                             ParseCase{"<color=#FAFF00>HP+: 10<color=green> +5%",
                                       {Colored("HP+: 10", kYellow), Colored(" +5%", kGreen)}},
                             ParseCase{"<color=#FAFF00>Time: 3", {Colored("Time: 3", kYellow)}},
                             ParseCase{"<color=#FAFF00>Cooldown: 5<color=green> -0.5",
                                       {Colored("Cooldown: 5", kYellow), Colored(" -0.5", kGreen)}},
                             // Untagged information labels.
                             ParseCase{"Count:3", {Plain("Count:3")}}, ParseCase{"", {}}));

// Neighbouring runs of equal colour merge, so #FFF and white give one run "xy". Quotes around a
// name are accepted, and a surplus closing tag is dropped.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTest,
    ::testing::Values(ParseCase{"a<color=red>b</color>c", {Plain("a"), Colored("b", Color::Red()), Plain("c")}},
                      ParseCase{"<color=\"yellow\">x</color></color>y", {Colored("x", Color::Yellow()), Plain("y")}},
                      ParseCase{"<color=#FFF>x<color=white>y", {Colored("xy", Color::White())}},
                      // Not colour tags: shown as written.
                      ParseCase{"<color=nope>x", {Plain("<color=nope>x")}},
                      ParseCase{"1 < 2 > 0 <b>bold</b>", {Plain("1 < 2 > 0 <b>bold</b>")}},
                      ParseCase{"<color=green", {Plain("<color=green")}}));

TEST(RichTextTest, PlainDropsTheTags) {
  EXPECT_EQ(RichText::Plain("<color=#FAFF00>Chance: 10%<color=green> +5%"), "Chance: 10% +5%");
}

TEST(RichTextTest, LabelColoursTheUntaggedRuns) {
  Label label;
  label.Color(Color::Black());
  label.Text("Wave <color=red>5");
  EXPECT_EQ(label.Runs(), (std::vector<TextRun>{{"Wave ", Color::Black(), false}, Colored("5", Color::Red())}));
  // Switching markup off changes the runs of text already set: the tag becomes ordinary characters
  // in a single run.
  label.RichText(false);
  EXPECT_EQ(label.Runs(), (std::vector<TextRun>{{"Wave <color=red>5", Color::Black(), false}}));
}

// Without alpha digits a colour is opaque; hex 80 is 128, so alpha is 128/255. Three digits are
// the short form, and letter case does not matter.
TEST(ColorTest, HexForms) {
  EXPECT_EQ(Color::FromHex("#FAFF00"), (Color{250.0f / 255.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(Color::FromHex("faff00"), Color::FromHex("#FAFF00"));
  EXPECT_EQ(Color::FromHex("#F00"), Color::Red());
  EXPECT_EQ(Color::FromHex("#00000080"), (Color{0.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_EQ(Color::FromName("GREEN"), Color::Green());
  Log::Capture log;
  // Five digits fit no accepted form, so the result falls back to white and the rejected string is
  // logged.
  EXPECT_EQ(Color::FromHex("#FAFF0"), Color::White());
  EXPECT_TRUE(log.Contains("not a colour: \"#FAFF0\""));
}

}  // namespace
}  // namespace ck
