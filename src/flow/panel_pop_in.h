#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;

// A panel that pops in with an overshoot each time it opens, even while the game is
// paused: its own tweens run in unscaled time. Every other tween keeps the facility's
// default and stands still during a pause.
class PanelPopIn : public Behaviour<PanelPopIn> {
 public:
  Ref<GameObject> companion;  // shown and hidden with the panel

  void OnEnable() override;
  void OnDisable() override;

  // The stages of the pop-in.
  void a1();
  void a2();
  void a3();
};

}  // namespace ck
