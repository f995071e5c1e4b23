#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/scene_event.h"

namespace ck {

// A pressable widget: a pointer that goes down and comes up inside it runs onClick.
// It needs a UiRect on its object to be hit.
class Button : public Behaviour<Button> {
 public:
  SceneEvent onClick;

  bool Interactable() const { return interactable_; }
  void Interactable(bool interactable) { interactable_ = interactable; }

  // What a completed press does: runs onClick while the button is shown, enabled and
  // interactable.
  void Press();

  void OnDisable() override;

 private:
  bool interactable_ = true;
};

}  // namespace ck
