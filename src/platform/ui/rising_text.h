#pragma once

#include <string>

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_rect.h"

namespace ck {

class Label;

// Feedback text ("+240", "-60") that rises from its place and fades, in real time so it
// also plays on the paused end screen. Its object stays hidden between plays.
class RisingText : public Behaviour<RisingText> {
 public:
  Ref<Label> label;
  float rise = 90.0f;  // reference pixels travelled
  Seconds duration{1.1};

  void Play(std::string_view text);
  bool Playing() const { return _left.value > 0.0; }

  void Update() override;

 private:
  glm::vec2 _home{0.0f};
  bool _homeKnown = false;
  Seconds _left{0.0};
};

}  // namespace ck
