#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/base/game_time.h"

#include "assembly/battle_scene.h"

namespace ck {

class Button;
class GameObject;
class Scene;

// A player that does what each tutorial hint asks, through the pointer input like a
// finger: drags across the screen, taps to go on, holds a finger down to shoot, taps the
// pause button, then Resume. It waits a little on each hint first, as a reader would.
class TutorialWalker {
 public:
  TutorialWalker(Scene& scene, const BattleScene& battle) : scene_(scene), battle_(battle) {}

  // After each frame; acts only while the hints show.
  void Observe();
  // A finger's tap on the button's centre.
  static void Tap(Scene& scene, const Button& button);

 private:
  static constexpr Seconds kReadTime{0.4};  // looking at a hint before acting on it
  static constexpr Seconds kHoldTime{0.4};  // the finger held on the shooting hint

  const GameObject* ShownHint() const;
  void Drag();
  static glm::vec2 Centre(const GameObject& widget);

  Scene& scene_;
  const BattleScene& battle_;
  const GameObject* hint_ = nullptr;  // the hint being read
  Seconds hintSince_;
  std::optional<Seconds> holdingSince_;  // the finger is down on the shooting hint
};

}  // namespace ck
