/*
 * Polls read to refresh the slider and passes the slider's changes to write.
 */
#include "platform/ui/slider_binding.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace ck {

void SliderBinding::Bind() {
  if (!slider) return;
  slider->onValueChanged.Add([self = Ref<SliderBinding>(*this)](float value) {
    if (self && self->write) self->write(value);
  });
}

void SliderBinding::Show() {
  if (!slider || !read) return;
  const float value = read();
  // Without notify, or showing a value changed elsewhere would write it back, clamped or rounded
  // to this slider's range.
  if (value != slider->Value()) slider->SetValueWithoutNotify(value);
  if (Image* bar = slider->gameObject().GetComponent<Image>()) bar->FillAmount(slider->NormalizedValue());
}

}  // namespace ck
