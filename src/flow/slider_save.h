#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Slider;

// One slider follows another (the pause menu's two sensitivity sliders). Nothing is
// stored, despite the name.
class SliderSave : public Behaviour<SliderSave> {
 public:
  Ref<ck::Slider> _slider1;  // source
  Ref<ck::Slider> _slider2;  // follower

  // The scene calls it when the first slider changes.
  void Slider();
};

}  // namespace ck
