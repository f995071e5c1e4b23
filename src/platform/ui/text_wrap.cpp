/*
 * Joins the runs into one string, turns chosen spaces into line breaks and splits the string again
 * at the old run borders. A space is swapped for a single byte, so the length stays the same and
 * the map from byte to run remains right.
 */
#include "platform/ui/text_wrap.h"

#include <string>

namespace ck {

std::vector<TextRun> TextWrap::Wrap(const std::vector<TextRun>& runs, float maxWidth, const Measure& width) {
  // The text as one string, each byte remembering its run, so breaks may fall anywhere.
  std::string text;
  std::vector<std::size_t> owner;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    text += runs[r].text;
    owner.insert(owner.end(), runs[r].text.size(), r);
  }
  std::size_t lineStart = 0;
  std::size_t lastSpace = std::string::npos;  // the latest break candidate on this line
  // Goes one past the end, so the last word is measured too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool wordEnds = i == text.size() || text[i] == ' ' || text[i] == '\n';
    if (!wordEnds) continue;
    if (lastSpace != std::string::npos && lastSpace >= lineStart &&
        width(std::string_view(text).substr(lineStart, i - lineStart)) > maxWidth) {
      // The word just ended does not fit, so the line breaks before it. At one unit per byte and a
      // width of 5, "aa bb cc" breaks at the second space.
      text[lastSpace] = '\n';
      lineStart = lastSpace + 1;
    }
    if (i == text.size()) break;
    if (text[i] == '\n') {
      lineStart = i + 1;
      lastSpace = std::string::npos;
    } else {
      lastSpace = i;
    }
  }

  std::vector<TextRun> wrapped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Empty runs own no bytes and so do not come back.
    if (wrapped.empty() || i == 0 || owner[i] != owner[i - 1]) {
      TextRun run = runs[owner[i]];
      run.text.clear();
      wrapped.push_back(std::move(run));
    }
    wrapped.back().text += text[i];
  }
  return wrapped;
}

}  // namespace ck
