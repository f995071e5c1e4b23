#pragma once

#include <glm/glm.hpp>

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class UiRect;

// A pointing hand acting out a gesture for the player to copy: a slide from `from` to
// `to` and back (a drag), or a press at `from` that sinks and rises (a tap or a held
// finger). Positions are the widget's anchored position, or, with a `target`,
// offsets in canvas units from the target's centre, so the hand stays on the button it
// points at wherever the layout puts that. It moves in unscaled time, so it shows the
// gesture whatever the time scale.
class HintGesture : public Behaviour<HintGesture> {
 public:
  enum class Kind { Slide, Press };

  Kind kind = Kind::Press;
  glm::vec2 from{0.0f};
  glm::vec2 to{0.0f};
  float period = 1.6f;  // seconds for one whole gesture
  Ref<UiRect> target;   // the widget the hand points at, if any

  void OnEnable() override;
  void Update() override;

 private:
  void Place(UiRect& rect, glm::vec2 position) const;

  Seconds _startedAt;
};

}  // namespace ck
