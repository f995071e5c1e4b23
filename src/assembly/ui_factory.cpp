#include "assembly/ui_factory.h"

#include <stdexcept>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace ck {

UiFactory::UiFactory(Scene& scene) : scene_(scene) {
  GameObject& canvas = scene_.CreateObject("Canvas");
  canvas.AddComponent<ck::Canvas>();
  canvas_ = canvas.transform();
}

Transform& UiFactory::Canvas() { return *canvas_; }

GameObject& UiFactory::MakeScreen(const std::string& name, bool shown) {
  GameObject& screen = MakePanel(name, *canvas_, shown);
  screens_.emplace_back(screen);
  return screen;
}

GameObject& UiFactory::Screen(const std::string& name) const {
  for (const Ref<GameObject>& screen : screens_) {
    if (screen && screen->Name() == name) return *screen;
  }
  throw std::logic_error("no screen named \"" + name + "\" on the canvas");
}

GameObject& UiFactory::MakePanel(const std::string& name, Transform& parent, bool shown) {
  GameObject& panel = scene_.CreateObject(name, &parent);
  UiRect& rect = panel.AddComponent<UiRect>();
  rect.AnchorMin({0.0f, 0.0f});
  rect.AnchorMax({1.0f, 1.0f});
  rect.SizeDelta({0.0f, 0.0f});
  panel.SetActive(shown);
  return panel;
}

GameObject& UiFactory::Widget(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size) {
  GameObject& object = scene_.CreateObject(name, &parent);
  UiRect& rect = object.AddComponent<UiRect>();
  rect.Anchor(anchor);
  rect.AnchoredPosition(position);
  rect.Size(size);
  return object;
}

Label& UiFactory::MakeLabel(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                            const std::string& text, float fontSize) {
  GameObject& object = Widget(name, parent, anchor, position, {fontSize * 12.0f, fontSize * 1.4f});
  Label& label = object.AddComponent<Label>();
  label.Text(text);
  label.FontSize(fontSize);
  return label;
}

Button& UiFactory::MakeButton(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                              const std::string& caption, glm::vec2 size) {
  GameObject& object = Widget(name, parent, anchor, position, size);
  object.AddComponent<Image>().Sprite("button");
  Button& button = object.AddComponent<Button>();
  MakeLabel(name + "Caption", object.transform(), UiAnchor::kCentre, {0, 0}, caption, 40.0f);
  return button;
}

}  // namespace ck
