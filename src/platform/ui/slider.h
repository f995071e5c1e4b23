#pragma once

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/scene_event.h"

namespace ck {

// A horizontal slider: its value runs from MinValue at the left edge of its rectangle to
// MaxValue at the right. Pressing or dragging inside sets the value under the pointer.
// Every change of the value runs onValueChanged with the new value.
class Slider : public Behaviour<Slider> {
 public:
  SceneEventOf<float> onValueChanged;

  float Value() const { return value_; }
  void Value(float value);
  float MinValue() const { return minValue_; }
  void MinValue(float value);
  float MaxValue() const { return maxValue_; }
  void MaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void WholeNumbers(bool whole);
  bool Interactable() const { return interactable_; }
  void Interactable(bool interactable) { interactable_ = interactable; }

  // Sets the value without running onValueChanged (for restoring a saved setting).
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range, 0 at MinValue.
  float NormalizedValue() const;
  // The pointer's part: sets the value under a screen position.
  void PointAt(glm::vec2 screenPosition);

 private:
  float Clamped(float value) const;
  void Apply(float value, bool notify);

  float value_ = 0.0f;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
};

}  // namespace ck
