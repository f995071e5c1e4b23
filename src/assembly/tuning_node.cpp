/*
 * Loads a JSON tuning file and reads typed values from it, throwing a TuningError that names the
 * file, the path and the expectation when something does not fit. Load parses the text; a root
 * node is then placed on the result, and operator[], Items and Members step down to child nodes,
 * each extending its parent's path. The typed reads check type and range before converting, and
 * mostly report through Fail, which does not return. Nodes only refer to the parsed JSON, so that
 * document must outlive them.
 */
#include "assembly/tuning_node.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "assembly/tuning_error.h"
#include "platform/base/one_line_text.h"

namespace ck {

// value_ is a reference, so a node must not be built on a temporary JSON value. An empty path
// marks the root and is kept as "/", which the child path code tests for.
TuningNode::TuningNode(const nlohmann::json& value, std::string file, std::string path)
    : value_(value), file_(std::move(file)), path_(path.empty() ? "/" : std::move(path)) {}

namespace {

// Seven significant digits, as the game writes floats: 0.1f reads 0.1.
std::string Number(double value) {
  // Seven digits with sign, point and exponent, such as -1.234567e-308, take 14 characters, well
  // within the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}
// Whole numbers need their own overload: "%.7g" would print 2147483647 as 2.147484e+09. Floats
// still choose the double overload, since that is a promotion.
std::string Number(int value) { return std::to_string(value); }

// Keys are the file's own text; a path must stay one line whatever they hold.
std::string PathPart(std::string_view key) { return OneLineText::Escaped(key); }

// Builds the expectation part of a range error, for example "a number from 0 to 100 (per cent)".
template <class T>
std::string RangeText(const char* what, const TuningRange<T>& range) {
  return std::string(what) + " from " + Number(range.minimum) + " to " + Number(range.maximum) + " (" + range.why + ")";
}

}  // namespace

namespace {

// "line L, column C" of a byte offset (the library counts from 1 and points just past the
// token), for errors that name only the token.
std::string PlaceOf(const std::string& text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// Tells whether the character at this position could not belong to a longer number or word. The
// end of the text counts as a boundary. The cast matters because isalnum is undefined for negative
// char values.
bool IsNumberBoundary(const std::string& text, std::size_t at) {
  if (at >= text.size()) return true;
  const char c = text[at];
  return !(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == '"');
}

// Where a number token stands as a value (not inside a string); npos when not found.
std::size_t FindNumber(const std::string& text, const std::string& token) {
  // The search resumes one character further on, so a rejected match does not hide a later one:
  // for 1e999, the tail of 11e999 is skipped because a digit precedes it.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) {
    if ((at == 0 || IsNumberBoundary(text, at - 1)) && IsNumberBoundary(text, at + token.size())) return at;
  }
  return std::string::npos;
}

// 16 * 2^20 = 16777216 bytes. Load shifts right by the same 20 bits to print "16 MB", so keep the
// two shifts equal.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

// The library's message without its "[json.exception...]" prefix.
std::string LibraryMessage(const nlohmann::json::exception& e) {
  std::string what = e.what();
  // rfind with position 0 tests only the start of the text. A message without the prefix is
  // returned unchanged.
  if (const auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
    what = what.substr(end + 2);
  return what;
}

}  // namespace

nlohmann::json TuningNode::Load(const std::filesystem::path& file) {
  const std::string name = OneLineText::Escaped(file.string());
  // A pipe or a device would block or never end; no tuning file comes near the size cap.
  std::error_code failure;
  // The error_code overloads do not throw on file system errors. A missing file passes this test
  // and is reported when the stream fails to open.
  if (std::filesystem::exists(file, failure) && !std::filesystem::is_regular_file(file, failure))
    throw TuningError(name + ": cannot be read: not a regular file");
  // failure must be tested first: on an error file_size returns the largest uintmax_t, which would
  // look like an oversized file.
  if (const auto size = std::filesystem::file_size(file, failure); !failure && size > kMaxFileBytes)
    throw TuningError(name + ": cannot be read: larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw TuningError(name + ": cannot be read");
  std::stringstream buffer;
  // An empty file leaves the text empty, which the parser then rejects as invalid JSON.
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    // parse_error derives from json::exception, so its handler has to come first or the general
    // one would take it.
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The message carries the line and column already.
    throw TuningError(name + ": not valid JSON (" + OneLineText::Escaped(LibraryMessage(e)) + ")");
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double: the library names the token but not its place.
    std::string where;
    const std::string what = LibraryMessage(e);
    // The token is taken between the first and last single quote. If there is no such pair, or the
    // token is not found in the text, where stays empty and the error goes out without a place.
    if (const auto open = what.find('\''), close = what.rfind('\''); open != std::string::npos && close > open) {
      if (const std::size_t at = FindNumber(text, what.substr(open + 1, close - open - 1)); at != std::string::npos)
        where = PlaceOf(text, at) + ": ";
    }
    throw TuningError(name + ": not valid JSON (" + where + OneLineText::Escaped(what) + ")");
  }
}

// Names the kind of value, not its content. An empty list is told apart so that a failed "a
// non-empty list" check does not read "found a list".
std::string TuningNode::Found() const {
  if (value_.is_null()) return "null";
  if (value_.is_boolean()) return "a boolean";
  if (value_.is_number()) return "a number";
  if (value_.is_string()) return "a string";
  if (value_.is_array()) return value_.empty() ? "an empty list" : "a list";
  return "an object";
}

void TuningNode::Fail(const std::string& expected) const { Fail(expected, Found()); }

// Callers rely on this throwing: the typed reads convert right after their check, with no return
// in between.
void TuningNode::Fail(const std::string& expected, const std::string& found) const {
  throw TuningError(file_ + ": " + path_ + ": expected " + expected + ", found " + found);
}

TuningNode TuningNode::operator[](std::string_view key) const {
  // A value that is not an object is reported at this node's own path, while a missing key is
  // reported at the path it would have had.
  if (!value_.is_object()) Fail("an object with \"" + std::string(key) + "\"");
  auto it = value_.find(key);
  // The root's "/" is dropped before joining, giving "/damage" rather than "//damage".
  const std::string path = (path_ == "/" ? "" : path_) + "/" + PathPart(key);
  if (it == value_.end()) throw TuningError(file_ + ": " + path + ": missing");
  return TuningNode(*it, file_, path);
}

// A key whose value is null counts as present, so reading it as a number fails instead of using a
// fallback.
bool TuningNode::Has(std::string_view key) const { return value_.is_object() && value_.contains(key); }

std::vector<TuningNode> TuningNode::Items(bool allowEmpty) const {
  if (!value_.is_array() || (!allowEmpty && value_.empty())) Fail(allowEmpty ? "a list" : "a non-empty list");
  std::vector<TuningNode> items;
  items.reserve(value_.size());
  for (std::size_t i = 0; i < value_.size(); ++i) {
    // Path indexes count from 0, so the third row of a list is "/rows/2".
    items.emplace_back(value_[i], file_, (path_ == "/" ? "" : path_) + "/" + std::to_string(i));
  }
  return items;
}

std::vector<std::pair<std::string, TuningNode>> TuningNode::Members(bool allowEmpty) const {
  if (!value_.is_object() || (!allowEmpty && value_.empty())) Fail(allowEmpty ? "an object" : "a non-empty object");
  std::vector<std::pair<std::string, TuningNode>> members;
  // nlohmann::json keeps object members sorted by key, so the result follows that order and not
  // the file's.
  for (auto it = value_.begin(); it != value_.end(); ++it) {
    members.emplace_back(it.key(),
                         TuningNode(it.value(), file_, (path_ == "/" ? "" : path_) + "/" + PathPart(it.key())));
  }
  return members;
}

float TuningNode::Float() const {
  if (!value_.is_number()) Fail("a number");
  const double number = value_.get<double>();
  // Checked before the cast because converting a double beyond float's range is undefined; 1e39
  // fails here.
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) Fail("a finite number");
  return static_cast<float>(number);
}

float TuningNode::FloatAtLeast(float minimum) const {
  const float number = Float();
  if (number < minimum) {
    std::ostringstream expected;
    expected << "a number of at least " << minimum;
    // Throws directly so that the message shows the value, where Found would only say "a number".
    throw TuningError(file_ + ": " + path_ + ": expected " + expected.str() + ", found " + std::to_string(number));
  }
  return number;
}

int TuningNode::Int() const {
  // Going through the range check makes a number beyond 32 bits an error instead of letting it
  // wrap.
  return Int(IntRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "within 32 bits"});
}

int TuningNode::IntAtLeast(int minimum) const {
  const int number = Int();
  if (number < minimum) {
    throw TuningError(file_ + ": " + path_ + ": expected a whole number of at least " + std::to_string(minimum) +
                      ", found " + std::to_string(number));
  }
  return number;
}

bool TuningNode::Bool() const {
  if (!value_.is_boolean()) Fail("true or false");
  return value_.get<bool>();
}

std::string TuningNode::String() const {
  // An empty string is accepted; a reader that needs text has to check for it, as ReadQuickItem
  // does for its key.
  if (!value_.is_string()) Fail("a string");
  return value_.get<std::string>();
}

glm::vec2 TuningNode::Vec2() const {
  // The size is settled before Items is called, so both indexes below exist.
  if (!value_.is_array() || value_.size() != 2) Fail("a list of two numbers [x, y]");
  auto items = Items();
  return {items[0].Float(), items[1].Float()};
}

glm::vec3 TuningNode::Vec3() const {
  if (!value_.is_array() || value_.size() != 3) Fail("a list of three numbers [x, y, z]");
  auto items = Items();
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color TuningNode::Rgba() const {
  const char* expected = "a colour: [r, g, b] or [r, g, b, a] with each in [0, 1], or \"#RRGGBB\"";
  if (value_.is_string()) {
    const std::string text = value_.get<std::string>();
    // The empty test guards front(), and the "#" is required here whatever TryFromHex accepts.
    if (text.empty() || text.front() != '#') Fail(expected);
    if (auto color = Color::TryFromHex(text)) return *color;
    Fail(expected);
  }
  if (!value_.is_array() || value_.size() < 3 || value_.size() > 4) Fail(expected);
  // Alpha starts at 1, so a list of three numbers gives an opaque colour.
  float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  const auto items = Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    parts[i] = items[i].Float();
    // Fails on the component's node, so the path ends in its index, such as "/3" for alpha.
    if (parts[i] < 0.0f || parts[i] > 1.0f) items[i].Fail("a colour component within [0, 1]");
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

std::vector<TuningNode> TuningNode::Items(const IntRange& count) const {
  // Negative bounds become 0 before the cast; -1 as a size_t would be a huge count.
  const std::size_t least = static_cast<std::size_t>(std::max(count.minimum, 0));
  const std::size_t most = static_cast<std::size_t>(std::max(count.maximum, 0));
  if (!value_.is_array() || value_.size() < least) {
    const std::string expected =
        least == 1 ? std::string("a non-empty list")
                   : "a list of " + Number(count.minimum) + " to " + Number(count.maximum) + " " + count.why;
    // A list that is too short reports its length: with a range of 3 to 5, two elements give
    // "found a list of 2". Other kinds and an empty list use Found's wording.
    if (value_.is_array() && !value_.empty()) Fail(expected, "a list of " + std::to_string(value_.size()));
    Fail(expected);
  }
  if (value_.size() > most) {
    Fail("a list of at most " + std::to_string(most) + " " + count.why, "a list of " + std::to_string(value_.size()));
  }
  // The count is already settled, so a range starting at 0 may pass an empty list through.
  return Items(true);
}

// Applies the same bounds as Items to the number of members; their names are left for the caller
// to check.
std::vector<std::pair<std::string, TuningNode>> TuningNode::Members(const IntRange& count) const {
  const std::size_t least = static_cast<std::size_t>(std::max(count.minimum, 0));
  const std::size_t most = static_cast<std::size_t>(std::max(count.maximum, 0));
  if (!value_.is_object() || value_.size() < least)
    Fail(least == 0 ? std::string("an object")
                    : "an object of " + Number(count.minimum) + " to " + Number(count.maximum) + " " + count.why);
  if (value_.size() > most) {
    Fail("an object of at most " + std::to_string(most) + " " + count.why, "one of " + std::to_string(value_.size()));
  }
  return Members(true);
}

float TuningNode::Float(const FloatRange& range) const {
  if (!value_.is_number()) Fail("a number");
  const double number = value_.get<double>();
  // Written so that NaN fails too.
  if (!(number >= range.minimum && number <= range.maximum)) Fail(RangeText("a number", range), Number(number));
  return static_cast<float>(number);
}

int TuningNode::Int(const IntRange& range) const {
  // A number written with a fraction or exponent, even 3.0, is stored as floating point and
  // refused.
  if (!value_.is_number_integer()) Fail("a whole number");
  long long number = 0;
  if (value_.is_number_unsigned()) {
    const unsigned long long big = value_.get<unsigned long long>();
    // Compared while still unsigned, since 18446744073709551615 would not fit a long long. With a
    // negative maximum the limit used here is 0; a 0 then passes this test and is refused by the
    // signed one below.
    if (big > static_cast<unsigned long long>(range.maximum < 0 ? 0 : range.maximum))
      Fail(RangeText("a whole number", range), std::to_string(big));
    number = static_cast<long long>(big);
  } else {
    number = value_.get<long long>();
  }
  if (number < range.minimum || number > range.maximum)
    Fail(RangeText("a whole number", range), std::to_string(number));
  return static_cast<int>(number);
}

glm::vec2 TuningNode::Vec2(const FloatRange& each) const {
  if (!value_.is_array() || value_.size() != 2) Fail("a list of two numbers [x, y]");
  const std::vector<TuningNode> items = Items();
  return {items[0].Float(each), items[1].Float(each)};
}

glm::vec3 TuningNode::Vec3(const FloatRange& each) const {
  if (!value_.is_array() || value_.size() != 3) Fail("a list of three numbers [x, y, z]");
  const std::vector<TuningNode> items = Items();
  return {items[0].Float(each), items[1].Float(each), items[2].Float(each)};
}

glm::vec3 TuningNode::Vec3(const BoxRange& box) const {
  if (!value_.is_array() || value_.size() != 3) Fail("a list of three numbers [x, y, z]");
  const std::vector<TuningNode> items = Items();
  glm::vec3 point;
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis gets its own bounds but shares the box's reason. In kBattlefield, y = 150 fails
    // against -20 to 100 under a path ending in "/1".
    point[axis] =
        items[static_cast<std::size_t>(axis)].Float(FloatRange{box.minimum[axis], box.maximum[axis], box.why});
  }
  return point;
}

float TuningNode::Float(std::string_view key, float fallback) const {
  // The fallback covers only an absent key; a value of the wrong type still throws. The fallback
  // itself is not checked.
  return Has(key) ? (*this)[key].Float() : fallback;
}

bool TuningNode::Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }

}  // namespace ck
