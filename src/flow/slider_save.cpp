/*
 * Copies one slider's value to another when both are set.
 */
#include "flow/slider_save.h"

#include "platform/ui/slider.h"

namespace ck {

void SliderSave::Slider() {
  if (_slider1 && _slider2) _slider2->Value(_slider1->Value());
}

}  // namespace ck
