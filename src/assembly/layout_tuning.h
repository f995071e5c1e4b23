#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembly/tuning_file.h"

namespace ck {

// One widget's place on its parent, from layout.json: where it is anchored, its offset
// from that point and its size in reference pixels (1920 × 1080), the text it shows, and
// the places of the widgets inside it. The code names the widget, makes it and wires it.
struct WidgetLayout {
  std::string name;
  std::string file;  // for messages: the file and the JSON path of this entry
  std::string path;
  glm::vec2 anchor{0.5f, 0.5f};
  bool fill = false;  // anchor "fill": stretched over the whole parent, `size` added to it
  glm::vec2 position{0.0f};
  std::optional<glm::vec2> size;
  std::optional<std::string> text;
  std::optional<float> fontSize;
  // The smallest box the widgets inside fit (UiRect::MinimumSize), 0 for none: on a screen
  // or a full-size panel, a larger interface scale enlarges it only as far as the window
  // holds this. Screens shown together, not one over the other, are given the same.
  glm::vec2 minimumSize{0.0f};
  std::vector<WidgetLayout> widgets;

  // The entry of a widget inside this one; one the code asks for and the file lacks
  // throws a TuningError naming the file and the path where it is missing.
  const WidgetLayout& Child(std::string_view childName) const;
  // A required size or text, with the same kind of error when it is missing.
  glm::vec2 Size() const;
  const std::string& Text() const;
};

// A full-size panel on the canvas, one per state of the game (menu, HUD, end screen, ...).
struct ScreenLayout {
  bool shown = false;  // at load
  WidgetLayout layout;
};

struct LayoutTuning {
  std::vector<ScreenLayout> screens;  // in drawing order, later on top

  // "Hud/WaveNumber": a screen's name, then widget names down the tree.
  const WidgetLayout& Find(std::string_view path) const;
};

LayoutTuning ReadLayout(const TuningFile& file);

}  // namespace ck
