#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "flow/event_anim.h"
#include "platform/core/behaviour.h"

namespace ck {

// Named action lists that animation clips fire by name.
class AnimationEvents : public Behaviour<AnimationEvents> {
 public:
  std::vector<EventAnim> events;  // set in the scene; names must be unique

  void Awake() override;

  // Runs the list for `name`; an unknown name does nothing.
  void Event(std::string_view name);
  // The list for `name`; throws std::out_of_range for a name that is not there.
  SceneEvent& Get(std::string_view name);

 private:
  std::map<std::string, std::size_t, std::less<>> _events;  // name to index in `events`
};

}  // namespace ck
