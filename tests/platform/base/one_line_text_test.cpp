/*
 * Checks that text with control characters is turned into a single printable line, in a bare form
 * and in a quoted one, and that the log applies this to its entries.
 */
#include "platform/base/one_line_text.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace ck {
namespace {

struct EscapeCase {
  std::string text;
  const char* escaped;
  const char* quoted;
};

class OneLineTextTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(OneLineTextTest, ControlCharactersBecomeEscapes) {
  EXPECT_EQ(OneLineText::Escaped(GetParam().text), GetParam().escaped);
  // Quoted differs by more than the outer marks: it also escapes quotes and backslashes, which
  // Escaped leaves alone.
  EXPECT_EQ(OneLineText::Quoted(GetParam().text), GetParam().quoted);
}

// The text with a NUL is given its length, 3 + 1 + 4 = 8, because a plain literal would end at the
// NUL.
INSTANTIATE_TEST_SUITE_P(Cases, OneLineTextTest,
                         testing::Values(EscapeCase{"plain", "plain", "\"plain\""},
                                         EscapeCase{"two\nlines\r\n", "two\\nlines\\r\\n", "\"two\\nlines\\r\\n\""},
                                         EscapeCase{"tab\there", "tab\\there", "\"tab\\there\""},
                                         // A terminal colour code cannot reach the terminal.
                                         EscapeCase{"\x1b[31mred", "\\x1b[31mred", "\"\\x1b[31mred\""},
                                         EscapeCase{std::string("nul\0byte", 8), "nul\\x00byte", "\"nul\\x00byte\""},
                                         // Quotes and backslashes only matter inside quotes; UTF-8 passes.
                                         EscapeCase{"say \"hi\" \\ \u0421", "say \"hi\" \\ \u0421",
                                                    "\"say \\\"hi\\\" \\\\ \u0421\""}));

TEST(OneLineTextTest, ALogEntryStaysOneLine) {
  Log::SetStderr(false);
  Log::Capture log;
  // Written as it is, the newline would make the rest look like an error entry of its own.
  Log::Warning("cannot read /tmp/a\nerror: forged");
  Log::SetStderr(true);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "warning: cannot read /tmp/a\\nerror: forged");
}

}  // namespace
}  // namespace ck
