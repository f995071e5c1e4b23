#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;
class Transform;

// A menu that comes in rather than appears: its content grows into place, and for its
// first moments a clear shield over it takes every tap, so a tap meant for the battle an
// instant before the menu showed is never taken as a choice. Real time, since the menus
// open over a paused game.
class MenuEntrance : public Behaviour<MenuEntrance> {
 public:
  static constexpr Seconds kGuard{0.4};
  static constexpr Seconds kGrowth{0.25};
  static constexpr float kStartScale = 0.85f;

  Ref<Transform> content;  // grows from kStartScale to its full size
  Ref<GameObject> shield;  // shown while the menu takes no tap

  bool Guarding() const { return _age.value < kGuard.value; }

  void OnEnable() override;
  void Update() override;

 private:
  void Show();

  Seconds _age{};
};

}  // namespace ck
