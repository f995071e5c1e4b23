/*
 * Resolves widget paths to objects and reports a picture's file once its widget has stayed shown
 * long enough. Each `Due` call looks up objects still unresolved, starts or resets their waits and
 * collects the files that are ready. Those entries then leave the pending list, which lets `Done`
 * turn true.
 */
#include "app/inspect/widget_shots.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"

namespace ck {

namespace {

// Siblings may share a name, so a dead end under one moves on to the next. "Shop/Buy" matches
// "Shop" here, then recurses with "Buy".
GameObject* Below(Transform& node, std::string_view rest) {
  const std::size_t slash = rest.find('/');
  const std::string_view name = rest.substr(0, slash);
  for (Transform* child : node.Children()) {
    if (child->gameObject().Name() != name) continue;
    if (slash == std::string_view::npos) return &child->gameObject();
    if (GameObject* found = Below(*child, rest.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace

WidgetShots::WidgetShots(const std::vector<std::pair<std::string, std::string>>& wanted) {
  for (const auto& [widget, file] : wanted) pending_.push_back({widget, file, {}, false, Seconds{0.0}});
}

GameObject* WidgetShots::Find(const Scene& scene, const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string_view root = std::string_view(path).substr(0, slash);
  for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
    GameObject& object = canvas->gameObject();
    if (object.Name() != root) continue;
    if (slash == std::string::npos) return &object;
    if (GameObject* found = Below(object.transform(), std::string_view(path).substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<std::string> WidgetShots::Due(const Scene& scene, Seconds played) {
  std::vector<std::string> due;
  for (Pending& shot : pending_) {
    if (!shot.object) {
      if (GameObject* found = Find(scene, shot.widget)) shot.object = Ref<GameObject>(*found);
    }
    const bool shown = shot.object && shot.object->ActiveInHierarchy();
    if (!shown) {
      // Hiding restarts the wait: shown at 2.0, hidden at 2.3 and shown again at 2.4, it is due
      // from 2.9, not 2.5.
      shot.seen = false;
      continue;
    }
    if (!shot.seen) {
      shot.seen = true;
      shot.since = played;
    }
    if (played.value - shot.since.value >= kSettle.value) due.push_back(shot.file);
  }
  std::erase_if(pending_,
                [&due](const Pending& shot) { return std::find(due.begin(), due.end(), shot.file) != due.end(); });
  return due;
}

}  // namespace ck
