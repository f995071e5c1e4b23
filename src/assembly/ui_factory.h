#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace ck {

class Button;
class GameObject;
class Label;
class Scene;
class Transform;
struct LayoutTuning;
struct WidgetLayout;

// Makes the battle's widgets where layout.json places them: the canvas and its screens
// (full-size panels, one per state of the game, made at once in the file's order), and
// the labels, buttons and plain widgets every builder adds. A builder names the entry
// ("Hud/WaveNumber"); a missing entry is a TuningError naming the file and the path.
class UiFactory {
 public:
  static constexpr float kLabelFontSize = 36.0f;
  static constexpr float kCaptionFontSize = 40.0f;

  UiFactory(Scene& scene, const LayoutTuning& layout);

  Transform& Canvas();
  GameObject& Screen(std::string_view name) const;
  const WidgetLayout& Layout(std::string_view path) const;

  // Named after their entry.
  GameObject& Widget(std::string_view path, Transform& parent);
  Label& MakeLabel(std::string_view path, Transform& parent);
  Button& MakeButton(std::string_view path, Transform& parent);

  // For an entry used by several widgets (a row of a list).
  GameObject& Widget(const std::string& name, Transform& parent, const WidgetLayout& layout);
  Label& MakeLabel(const std::string& name, Transform& parent, const WidgetLayout& layout);
  Button& MakeButton(const std::string& name, Transform& parent, const WidgetLayout& layout);
  // A full-size panel inside `parent`.
  GameObject& MakePanel(const std::string& name, Transform& parent, bool shown);

 private:
  Scene& scene_;
  const LayoutTuning& layout_;
  Ref<Transform> canvas_;
  std::vector<Ref<GameObject>> screens_;
};

}  // namespace ck
