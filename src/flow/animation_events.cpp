/*
 * Awake indexes the scene's lists by name; Event and Get look a name up in that index to reach the
 * list itself. The index stores positions, not pointers, so it survives a reallocation of the
 * vector, but a list added after Awake is not found until Awake runs again.
 */
#include "flow/animation_events.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/core/game_object.h"

namespace ck {

// A repeated name keeps its first list; the later entries still count.
void AnimationEvents::Awake() {
  _events.clear();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const EventAnim& entry = events[i];
    if (!_events.emplace(entry.name, i).second)
      Log::Warning("animation events on \"" + gameObject().Name() + "\": the name \"" + entry.name +
                   "\" is listed twice; the later list is skipped");
  }
}

void AnimationEvents::Event(std::string_view name) {
  const auto found = _events.find(name);
  // The bound check covers a vector that shrank after Awake.
  if (found != _events.end() && found->second < events.size()) events[found->second].event.Invoke();
}

SceneEvent& AnimationEvents::Get(std::string_view name) {
  const auto found = _events.find(name);
  if (found == _events.end() || found->second >= events.size())
    throw std::out_of_range("animation events: no list named \"" + std::string(name) + "\"");
  return events[found->second].event;
}

}  // namespace ck
