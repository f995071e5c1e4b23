/*
 * Splits marked-up text into runs of one colour. Parse looks for each '<', lets ReadTag decide
 * whether a tag starts there, and on a tag appends the plain text before it in the colour on top
 * of a stack, which opening tags push and closing tags pop. The bottom entry stands for no colour
 * and stays in place.
 */
#include "platform/ui/rich_text.h"

#include <cctype>
#include <optional>

namespace ck {

namespace {

struct ColorState {
  Color color;
  bool hasColor = false;
};

enum class TagKind { None, Open, Close };

struct Tag {
  TagKind kind = TagKind::None;
  Color color;
  std::size_t length = 0;
};

// The prefix has to be in lower case, as only the text is lowered.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::string_view Unquoted(std::string_view value) {
  // Two characters at least, so a lone quote is not taken for both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Reads a colour tag at the start of `text`, or reports none.
Tag ReadTag(std::string_view text) {
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return {};
  // Leaves out the '<', which the caller has found at index 0.
  const std::string_view inside = text.substr(1, end - 1);
  if (StartsWithIgnoringCase(inside, "/color") && inside.size() == 6) return {TagKind::Close, {}, end + 1};
  if (!StartsWithIgnoringCase(inside, "color=")) return {};
  const std::optional<Color> color = Color::Parse(Unquoted(inside.substr(6)));
  if (!color) return {};
  return {TagKind::Open, *color, end + 1};
}

void Append(std::vector<TextRun>& runs, std::string_view text, const ColorState& state) {
  if (text.empty()) return;
  // Joins neighbours in the same state, such as the text on both sides of an empty pair of tags.
  if (!runs.empty() && runs.back().hasColor == state.hasColor && runs.back().color == state.color) {
    runs.back().text += text;
    return;
  }
  runs.push_back({std::string(text), state.hasColor ? state.color : Color::White(), state.hasColor});
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<ColorState> stack{ColorState{Color::White(), false}};
  std::size_t plainStart = 0;
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const Tag tag = ReadTag(text.substr(at));
    if (tag.kind == TagKind::None) {
      // Steps past this one character and leaves plainStart alone, so it stays in the text and a
      // real tag later on is still found.
      ++at;
      continue;
    }
    Append(runs, text.substr(plainStart, at - plainStart), stack.back());
    // A closing tag with nothing open is dropped from the text and changes no colour.
    if (tag.kind == TagKind::Open)
      stack.push_back({tag.color, true});
    else if (stack.size() > 1)
      stack.pop_back();
    at += tag.length;
    plainStart = at;
  }
  Append(runs, text.substr(plainStart), stack.back());
  return runs;
}

std::string RichText::Plain(std::string_view text) {
  std::string plain;
  for (const TextRun& run : Parse(text)) plain += run.text;
  return plain;
}

}  // namespace ck
