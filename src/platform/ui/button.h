#pragma once

#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/scene_event.h"

namespace ck {

// A pressable widget: a pointer that goes down and comes up inside it runs onClick.
// It needs a UiRect on its object to be hit.
class Button : public Behaviour<Button> {
 public:
  // Every button clicks alike unless the scene gives it another sound.
  static constexpr const char* kClickSound = "button";

  SceneEvent onClick;

  bool Interactable() const { return interactable_; }
  void Interactable(bool interactable) { interactable_ = interactable; }
  // A switch's state, for drawing it lit while on: asked each frame (a copy of the button
  // asks the same). Unset for a button that is no switch.
  void OnWhen(std::function<bool()> isOn) { isOn_ = std::move(isOn); }
  bool IsOn() const { return isOn_ && isOn_(); }
  // The one-shot sound of a press; empty for a silent button.
  const std::string& ClickSound() const { return clickSound_; }
  void ClickSound(std::string clip) { clickSound_ = std::move(clip); }

  // What a completed press does: while the button is shown, enabled and interactable, it
  // clicks, then runs onClick.
  void Press();

  void OnDisable() override;

 private:
  bool interactable_ = true;
  std::string clickSound_ = kClickSound;
  std::function<bool()> isOn_;
};

}  // namespace ck
