/*
 * Turns a scene's widgets into JSON and saves it. Describe walks the canvases and their objects in
 * draw order and hands those with a UiRect to Entry, which reads their components; Write merges
 * the caller's keys into the result before saving.
 */
#include "app/inspect/widget_tree.h"

#include <cmath>
#include <fstream>

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  // Climbs to the root, putting each parent in front: Play, Menu/Play, Canvas/Menu/Play. Siblings
  // that share a name share a path.
  for (const Transform* parent = object.transform().Parent(); parent; parent = parent->Parent())
    path.insert(0, parent->gameObject().Name() + "/");
  return path;
}

nlohmann::json Entry(const GameObject& object, const UiRect& rect) {
  const ScreenRect box = rect.ScreenRect();
  const glm::vec2 size = box.Size();
  // Corner and size are rounded apart, so x + w can miss the rounded right edge by one: 10.4 and
  // 20.4 give 10 + 20, while 30.8 rounds to 31.
  nlohmann::json entry{
      {"path", PathOf(object)},
      {"rect", {std::lround(box.min.x), std::lround(box.min.y), std::lround(size.x), std::lround(size.y)}}};
  // A disabled component leaves no key, just like a missing one.
  if (const Label* label = object.GetComponent<Label>(); label && label->Enabled())
    entry["label"] = label->RichText() ? RichText::Plain(label->Text()) : label->Text();
  if (const Button* button = object.GetComponent<Button>(); button && button->Enabled())
    entry["button"] = button->Interactable();
  if (const Image* image = object.GetComponent<Image>(); image && image->Enabled()) entry["image"] = image->Sprite();
  if (const Slider* slider = object.GetComponent<Slider>(); slider && slider->Enabled())
    entry["slider"] = slider->Value();
  return entry;
}

}  // namespace

nlohmann::json WidgetTree::Describe(const Scene& scene) {
  nlohmann::json widgets = nlohmann::json::array();
  for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
    for (const GameObject* object : canvas->DrawOrder()) {
      if (const UiRect* rect = object->GetComponent<UiRect>()) widgets.push_back(Entry(*object, *rect));
    }
  }
  const glm::vec2 screen = scene.FindSystem<Screen>() ? scene.FindSystem<Screen>()->Size() : glm::vec2(0.0f);
  return {{"time", scene.Time().unscaledTime.value},
          {"screen", {std::lround(screen.x), std::lround(screen.y)}},
          {"widgets", std::move(widgets)}};
}

bool WidgetTree::Write(const Scene& scene, const std::filesystem::path& file, const nlohmann::json& extra) {
  nlohmann::json tree = Describe(scene);
  // update throws on a non-object, so the default null is skipped; an equal key in `extra`
  // replaces Describe's.
  if (extra.is_object()) tree.update(extra);
  std::ofstream output(file, std::ios::trunc);
  output << tree.dump(1) << '\n';
  // Flushed before the test, since a write error may show only once the buffer is written out.
  output.flush();
  if (output) return true;
  Log::Warning("cannot write the widget tree to " + file.string());
  return false;
}

}  // namespace ck
