/*
 * Turns layout entries into scene objects. The constructor builds the canvas with one full-size
 * panel per listed screen; later calls hang labels, buttons and plain widgets under a parent the
 * caller gives. The path overloads look an entry up and pass its name on to the name overloads,
 * which create the object, place its rectangle and add the visible components. Scene and layout
 * are held by reference, so both must outlive the factory.
 */
#include "assembly/ui_factory.h"

#include <stdexcept>

#include "assembly/layout_tuning.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {
// Wide enough for a line of text at this size; a label's entry may give its own size.
glm::vec2 LabelSize(float fontSize) { return {fontSize * 12.0f, fontSize * 1.4f}; }

void Place(UiRect& rect, const WidgetLayout& layout, glm::vec2 size) {
  rect.MinimumSize(layout.minimumSize);
  // A filling widget is anchored to the parent's opposite corners, and the entry's size goes in as
  // SizeDelta, zero when absent. The `size` argument is ignored here, so a filling label without a
  // size does not get its font-based box.
  if (layout.fill) {
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    rect.SizeDelta(layout.size.value_or(glm::vec2(0.0f)));
    rect.AnchoredPosition(layout.position);
    return;
  }
  rect.Anchor(layout.anchor);
  rect.AnchoredPosition(layout.position);
  rect.Size(size);
}
}  // namespace

UiFactory::UiFactory(Scene& scene, const LayoutTuning& layout) : scene_(scene), layout_(layout) {
  GameObject& canvas = scene_.CreateObject("Canvas");
  canvas.AddComponent<ck::Canvas>();
  canvas_ = canvas.transform();
  for (const ScreenLayout& screen : layout_.screens) {
    GameObject& made = MakePanel(screen.layout.name, *canvas_, screen.shown);
    made.GetComponent<UiRect>()->MinimumSize(screen.layout.minimumSize);
    screens_.emplace_back(made);
  }
}

Transform& UiFactory::Canvas() { return *canvas_; }

// Goes through the panels in layout order and returns the first match; a Ref whose panel has been
// removed is skipped.
GameObject& UiFactory::Screen(std::string_view name) const {
  for (const Ref<GameObject>& screen : screens_) {
    if (screen && screen->Name() == name) return *screen;
  }
  Layout(name);  // throws, naming the file
  // Reached only when the layout does have an entry of that name, so a mistyped name and a
  // vanished screen give different errors.
  throw std::logic_error("screen \"" + std::string(name) + "\" was removed during assembly");
}

const WidgetLayout& UiFactory::Layout(std::string_view path) const { return layout_.Find(path); }

GameObject& UiFactory::Widget(std::string_view path, Transform& parent) {
  const WidgetLayout& layout = Layout(path);
  return Widget(layout.name, parent, layout);
}

Label& UiFactory::MakeLabel(std::string_view path, Transform& parent) {
  const WidgetLayout& layout = Layout(path);
  return MakeLabel(layout.name, parent, layout);
}

Button& UiFactory::MakeButton(std::string_view path, Transform& parent) {
  const WidgetLayout& layout = Layout(path);
  return MakeButton(layout.name, parent, layout);
}

GameObject& UiFactory::Widget(const std::string& name, Transform& parent, const WidgetLayout& layout) {
  GameObject& object = scene_.CreateObject(name, &parent);
  // Size() is asked for only where Place will use it; a filling entry passes a zero that is never
  // read.
  Place(object.AddComponent<UiRect>(), layout, layout.fill ? glm::vec2(0.0f) : layout.Size());
  return object;
}

Label& UiFactory::MakeLabel(const std::string& name, Transform& parent, const WidgetLayout& layout) {
  const float fontSize = layout.fontSize.value_or(kLabelFontSize);
  GameObject& object = scene_.CreateObject(name, &parent);
  // Without a size in the entry the box follows the font: the default 36 gives 432 by 50.4.
  Place(object.AddComponent<UiRect>(), layout, layout.size.value_or(LabelSize(fontSize)));
  Label& label = object.AddComponent<Label>();
  label.Text(layout.text.value_or(""));
  label.FontSize(fontSize);
  return label;
}

Button& UiFactory::MakeButton(const std::string& name, Transform& parent, const WidgetLayout& layout) {
  GameObject& object = Widget(name, parent, layout);
  object.AddComponent<Image>().Sprite("button");
  Button& button = object.AddComponent<Button>();
  GameObject& caption = scene_.CreateObject(name + "Caption", &object.transform());
  // The entry's font size applies to the caption alone; the button's own box comes from the
  // entry's size through Widget.
  const float fontSize = layout.fontSize.value_or(kCaptionFontSize);
  UiRect& rect = caption.AddComponent<UiRect>();
  // The caption is centred on the button and sized by its font, 480 by 56 at the default 40,
  // whatever the button's size.
  rect.Anchor({0.5f, 0.5f});
  rect.Size(LabelSize(fontSize));
  Label& label = caption.AddComponent<Label>();
  label.Text(layout.Text());
  label.FontSize(fontSize);
  return button;
}

GameObject& UiFactory::MakePanel(const std::string& name, Transform& parent, bool shown) {
  GameObject& panel = scene_.CreateObject(name, &parent);
  UiRect& rect = panel.AddComponent<UiRect>();
  rect.AnchorMin({0.0f, 0.0f});
  rect.AnchorMax({1.0f, 1.0f});
  rect.SizeDelta({0.0f, 0.0f});
  // Hidden only after its rectangle is set up; a hidden screen still exists, so Screen finds it
  // too.
  panel.SetActive(shown);
  return panel;
}

}  // namespace ck
