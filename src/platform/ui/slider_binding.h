#pragma once

#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Slider;

// Makes a slider a view of a value that lives elsewhere (the master volume, the aim
// sensitivity that several sliders share): each frame the slider shows the value as it
// stands, and moving the slider writes it. So every view of one setting agrees, whichever
// moved it.
class SliderBinding : public Behaviour<SliderBinding> {
 public:
  Ref<ck::Slider> slider;
  std::function<float()> read;
  std::function<void(float)> write;

  // Hooks the slider's change to `write`; call once, after the three are set.
  void Bind();
  void OnEnable() override { Show(); }
  void Update() override { Show(); }

 private:
  // Also fills the bar image on the slider's object, which its own change action would.
  void Show();
};

}  // namespace ck
