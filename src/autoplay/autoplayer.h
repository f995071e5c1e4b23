#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "assembly/battle_scene.h"
#include "platform/base/random.h"

namespace ck {

class Button;
class Card;
class Scene;
class Sticman;

// The built-in player. It plays as a person would, through the same pointer input: it
// presses Play and Continue where they show, and during a run puts a finger on the
// battlefield and drags the crossbow toward a living enemy, holding on, which fires. A
// panel that waits for a choice gets its first button. Each arrow gets a fresh seeded aim
// error of up to `aimErrorDegrees` in yaw and pitch, and the player knows its own hand:
// it shoots the enemy soonest at the base among those it has a fair chance to hit (or,
// when none is in reach, the one it is likeliest to hit), leads it, and aims at the head
// only while the head is worth the risk of missing.
class Autoplayer {
 public:
  // A touch id of its own, so a person's mouse in the window stays apart.
  static constexpr int kFinger = 7;
  // The fastest a finger drags, pixels per frame.
  static constexpr float kMaxDragPixels = 60.0f;
  // How far the finger strays from where it went down before it lifts and starts over.
  static constexpr float kReach = 250.0f;

  Autoplayer(Scene& scene, const BattleScene& battle, float aimErrorDegrees, std::uint64_t seed);

  // One frame of play, before the scene steps.
  void Act();

  // The crossbow's yaw and pitch (degrees, as RotateInput reads them) that send an arrow
  // from `from` at `speed` into a point that starts at `target` and moves at
  // `targetVelocity`, under a vertical acceleration `drop`.
  static glm::vec2 AimAngles(glm::vec3 from, float speed, float drop, glm::vec3 target, glm::vec3 targetVelocity);

  // The chance that an arrow aimed at `aim` lands inside the box of angular half sizes
  // `halfSize` around `centre` (all in degrees, yaw and pitch), when the error is drawn
  // uniformly within ±`errorDegrees` on each axis.
  static float HitChance(glm::vec2 aim, glm::vec2 centre, glm::vec2 halfSize, float errorDegrees);

  // A chance below this is not worth an arrow while a likelier target is on the field.
  static constexpr float kFairChance = 0.3f;

 private:
  // What to shoot at and where: an enemy's head or body, or a bonus sphere.
  struct Shot {
    glm::vec3 point{0.0f};
    glm::vec3 velocity{0.0f};
    float chance = 0.0f;         // of a hit at all
    float secondsToBase = 0.0f;  // how soon the target costs the base; 0 for a sphere
  };
  bool PressIfShown(const Ref<Button>& button);
  // A panel that pauses the game for a choice (the level-up cards, a bonus offer): the
  // first of its buttons that a finger reaches.
  bool PressAChoice();
  bool Press(Button& button);
  void Aim(const Shot& shot);
  void PutFingerDown();
  void LiftFinger();
  std::optional<Shot> Target() const;
  std::optional<Shot> Sight(const Sticman& enemy, glm::vec3 from, glm::vec3 base) const;
  // A bonus sphere an arrow can still open, if one is on the field.
  const Card* BonusSphere() const;
  void DrawErrorPerShot();

  Scene& scene_;
  const BattleScene& battle_;
  float aimError_;
  Random random_;
  std::optional<glm::vec2> finger_;  // where the aiming finger is, while it is down
  glm::vec2 fingerDownAt_{0.0f};
  glm::vec2 error_{0.0f};  // this arrow's aim error: yaw, pitch
  int shotsSeen_ = -1;
};

}  // namespace ck
