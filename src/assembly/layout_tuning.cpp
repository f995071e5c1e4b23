/*
 * Turns the "screens" list of a layout file into a tree of WidgetLayout entries and finds entries
 * in it by slash-separated path. ReadLayout walks the screens, then ReadWidgets and ReadWidget
 * call each other down the nesting, passing along one widget count for the whole file. Each entry
 * keeps the file and path it was read from, so a lookup that fails after loading can still name
 * the place in its TuningError.
 */
#include "assembly/layout_tuning.h"

#include <set>

#include "assembly/tuning_error.h"

namespace ck {

namespace {

struct NamedAnchor {
  const char* name;
  glm::vec2 point;
};

// Fractions of the parent with y growing upwards, so "top" has y = 1. "fill" is not a point and
// has no row here; ReadWidget handles it.
constexpr NamedAnchor kAnchors[] = {
    {"top-left", {0.0f, 1.0f}},    {"top", {0.5f, 1.0f}},    {"top-right", {1.0f, 1.0f}},
    {"left", {0.0f, 0.5f}},        {"centre", {0.5f, 0.5f}}, {"right", {1.0f, 0.5f}},
    {"bottom-left", {0.0f, 0.0f}}, {"bottom", {0.5f, 0.0f}}, {"bottom-right", {1.0f, 0.0f}},
};

// Reference pixels (1920 x 1080): a little beyond the screen still lets a panel slide in.
constexpr FloatRange kPosition{-10000.0f, 10000.0f, "reference pixels from the anchor"};
constexpr FloatRange kSize{0.0f, 10000.0f, "a width or height in reference pixels"};
// The window renders text at this size in pixels, once per label and size.
constexpr FloatRange kFontSize{1.0f, 300.0f, "a font size in reference pixels"};
// Each level is a call deeper; a file nested thousands deep must not exhaust the stack.
constexpr int kMaxDepth = 16;
// Every widget is an object of the scene, laid out each frame.
constexpr IntRange kScreens{1, 64, "screens"};
constexpr IntRange kWidgets{1, 256, "widgets"};
// kWidgets bounds a single list only, and nested lists multiply, so the total needs its own cap.
constexpr int kMaxWidgetsInAll = 4096;

// A widget has no "name" key because its name is its key in the parent's "widgets" object; a
// screen is a list item and has to carry one.
const std::set<std::string> kWidgetKeys{"anchor", "position", "size", "text", "fontSize", "minimumSize", "widgets"};
const std::set<std::string> kScreenKeys{"name", "shown", "minimumSize", "widgets"};

// A misspelt key would silently fall back to a default: name it instead.
void CheckKeys(const TuningNode& node, const std::set<std::string>& known) {
  for (const auto& [key, value] : node.Members(true)) {
    if (!known.count(key)) value.Fail("one of the keys of a layout entry, not \"" + key + "\"");
  }
}

// Takes either a name, matched exactly, or a pair of fractions: "top-right" and the pair 1, 1 give
// the same point.
glm::vec2 ReadAnchor(const TuningNode& node) {
  if (node.IsString()) {
    const std::string name = node.String();
    for (const NamedAnchor& anchor : kAnchors) {
      if (name == anchor.name) return anchor.point;
    }
    node.Fail(
        "an anchor name (fill, top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right)");
  }
  const glm::vec2 point = node.Vec2();
  if (point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1) node.Fail("fractions of the parent within [0, 1]");
  return point;
}

std::vector<WidgetLayout> ReadWidgets(const TuningNode& node, int depth, int& count);

WidgetLayout ReadWidget(const std::string& name, const TuningNode& node, int depth, int& count) {
  CheckKeys(node, kWidgetKeys);
  WidgetLayout widget;
  widget.name = name;
  widget.file = node.File();
  widget.path = node.Path();
  // A backdrop must cover the window at any shape, so it stretches instead of a fixed size.
  widget.fill = node.Has("anchor") && node["anchor"].IsString() && node["anchor"].String() == "fill";
  // "fill" must be kept away from ReadAnchor, which would reject it as an unknown name; the anchor
  // then stays at its default.
  if (node.Has("anchor") && !widget.fill) widget.anchor = ReadAnchor(node["anchor"]);
  if (node.Has("position")) widget.position = node["position"].Vec2(kPosition);
  if (node.Has("size")) widget.size = node["size"].Vec2(kSize);
  if (node.Has("text")) widget.text = node["text"].String();
  if (node.Has("fontSize")) widget.fontSize = node["fontSize"].Float(kFontSize);
  if (node.Has("minimumSize")) widget.minimumSize = node["minimumSize"].Vec2(kSize);
  if (node.Has("widgets")) widget.widgets = ReadWidgets(node["widgets"], depth + 1, count);
  return widget;
}

// `count` is the widgets read so far in the whole file.
std::vector<WidgetLayout> ReadWidgets(const TuningNode& node, int depth, int& count) {
  // A screen's own widgets are at depth 1, so 16 levels pass and a "widgets" key on the 16th level
  // fails, even if it is empty.
  if (depth > kMaxDepth) node.Fail("widgets nested at most " + std::to_string(kMaxDepth) + " deep", "more");
  std::vector<WidgetLayout> widgets;
  for (const auto& [name, child] : node.Members(kWidgets)) {
    // Counted before the widget's children are read, so the limit stops the recursion early:
    // widget 4096 passes, the next fails.
    if (++count > kMaxWidgetsInAll)
      child.Fail("at most " + std::to_string(kMaxWidgetsInAll) + " widgets in the whole layout", "more");
    widgets.push_back(ReadWidget(name, child, depth, count));
  }
  return widgets;
}

}  // namespace

// The reference points into `widgets`, so it holds only while that vector is left unchanged.
const WidgetLayout& WidgetLayout::Child(std::string_view childName) const {
  for (const WidgetLayout& widget : widgets) {
    if (widget.name == childName) return widget;
  }
  throw TuningError(file + ": " + path + "/widgets/" + std::string(childName) + ": missing");
}

// The size is optional in the file; it is only an error once a caller needs it, and the message
// then names the missing key.
glm::vec2 WidgetLayout::Size() const {
  if (!size) throw TuningError(file + ": " + path + "/size: missing");
  return *size;
}

const std::string& WidgetLayout::Text() const {
  if (!text) throw TuningError(file + ": " + path + "/text: missing");
  return *text;
}

// "hud/bar/coins" picks the screen "hud", then Child("bar"), then Child("coins"). A path without a
// slash returns the screen's own entry.
const WidgetLayout& LayoutTuning::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view screenName = path.substr(0, slash);
  const WidgetLayout* found = nullptr;
  for (const ScreenLayout& screen : screens) {
    if (screen.layout.name == screenName) found = &screen.layout;
  }
  if (!found) {
    // The file name is known only through the screens read from it, so an empty layout falls back
    // to a fixed name.
    const std::string file = screens.empty() ? "layout.json" : screens.front().layout.file;
    throw TuningError(file + ": /screens: missing a screen named \"" + std::string(screenName) + "\"");
  }
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  while (!rest.empty()) {
    const std::size_t next = rest.find('/');
    found = &found->Child(rest.substr(0, next));
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
  }
  return *found;
}

LayoutTuning ReadLayout(const TuningFile& file) {
  LayoutTuning layout;
  std::set<std::string> names;
  // Declared outside the loop so that the cap covers all screens together.
  int widgets = 0;
  for (const TuningNode& node : file.Root()["screens"].Items(kScreens)) {
    CheckKeys(node, kScreenKeys);
    ScreenLayout screen;
    const std::string name = node["name"].String();
    // Find cuts its path at the first "/", so a screen name containing one could never be matched.
    if (name.empty() || name.find('/') != std::string::npos) node["name"].Fail("a screen name without \"/\"");
    // Find tells screens apart by name alone; with a duplicate, the later one would hide the
    // earlier.
    if (!names.insert(name).second) node["name"].Fail("a name not used by another screen");
    screen.shown = node.Bool("shown", false);
    if (node.Has("minimumSize")) screen.layout.minimumSize = node["minimumSize"].Vec2(kSize);
    screen.layout.name = name;
    screen.layout.file = node.File();
    screen.layout.path = node.Path();
    screen.layout.anchor = {0.0f, 0.0f};
    if (node.Has("widgets")) screen.layout.widgets = ReadWidgets(node["widgets"], 1, widgets);
    layout.screens.push_back(std::move(screen));
  }
  return layout;
}

}  // namespace ck
