/*
 * Plays the battle scene through pointer events, one call of Act per frame. A frame first goes to
 * a button that can be pressed; when there is none and the HUD is showing, Target picks a Shot and
 * Aim turns it into a finger drag. Target rates the living enemies through Sight, which relies on
 * AimAngles for directions and HitChance for odds; Aim calls AimAngles again, this time with
 * flight time, lead and drop. Presses and aiming share one touch id, so a press lifts the aiming
 * finger first. Between calls finger_ holds a position exactly while that finger is down.
 */
#include "autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "battlefield/base_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/ad_bonus.h"
#include "cards/card.h"
#include "cards/rewarded_cards_menu.h"
#include "crossbow/bullet.h"
#include "crossbow/rotate_input.h"
#include "crossbow/scrope.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {
constexpr int kFlightIterations = 10;  // each halves the lead error or better
// Where the aiming finger goes down, as fractions of the screen: open battlefield, away
// from the HUD's corners and the marker in the middle.
constexpr glm::vec2 kFingerSpots[] = {{0.35f, 0.6f}, {0.65f, 0.6f}, {0.5f, 0.35f}, {0.3f, 0.4f}};

float Degrees(float radians) { return radians * 180.0f / 3.14159265358979f; }
}  // namespace

// The scene and the battle are kept by reference, so both must outlive the player.
Autoplayer::Autoplayer(Scene& scene, const BattleScene& battle, float aimErrorDegrees, std::uint64_t seed)
    : scene_(scene), battle_(battle), aimError_(aimErrorDegrees), random_(seed) {}

void Autoplayer::Act() {
  // The short circuit allows one press per frame at most, and a frame with a press does no aiming.
  if (PressIfShown(battle_.continueButton) || PressIfShown(battle_.playButton) || PressAChoice()) return;
  const bool inRun = battle_.hud && battle_.hud->ActiveInHierarchy();
  const std::optional<Shot> shot = inRun ? Target() : std::nullopt;
  if (!shot) {
    // Holding the finger down is what fires, so without a target it goes up.
    LiftFinger();
    return;
  }
  Aim(*shot);
}

bool Autoplayer::PressIfShown(const Ref<Button>& button) { return button && Press(*button); }

bool Autoplayer::PressAChoice() {
  // Listed by priority. A panel that does not exist becomes a null entry, which the loop skips.
  const Ref<GameObject> panels[] = {
      battle_.levelUpMenu, battle_.adBonus ? Ref<GameObject>(battle_.adBonus->gameObject()) : nullptr,
      battle_.rewardedCardsMenu ? Ref<GameObject>(battle_.rewardedCardsMenu->gameObject()) : nullptr};
  for (const Ref<GameObject>& panel : panels) {
    if (!panel || !panel->ActiveInHierarchy()) continue;
    // A button that Press refuses, for example a covered one, passes the turn to the next button
    // and then to the next panel.
    for (Button* button : panel->GetComponentsInChildren<Button>()) {
      if (Press(*button)) return true;
    }
  }
  return false;
}

// Only where a finger would reach it: shown, interactable and not covered.
bool Autoplayer::Press(Button& button) {
  if (!button.gameObject().ActiveInHierarchy() || !button.Interactable() || !button.Enabled()) return false;
  const UiRect* rect = button.gameObject().GetComponent<UiRect>();
  if (!rect) return false;
  const glm::vec2 centre = rect->ScreenRect().Center();
  PointerInput& pointers = scene_.System<PointerInput>();
  const GameObject* hit = pointers.HitTest(centre);
  // The topmost hit may be a label or icon inside the button, so descendants count as the button
  // itself.
  if (!hit || (hit != &button.gameObject() && !hit->transform().IsChildOf(button.transform()))) return false;
  // The tap below reuses kFinger, so an aiming finger still held must come up before the same id
  // goes down again.
  LiftFinger();
  pointers.PointerDown(kFinger, centre);
  pointers.PointerUp(kFinger, centre);
  return true;
}

void Autoplayer::Aim(const Shot& shot) {
  const Scrope* crossbow = battle_.scrope.Get();
  const double frame = scene_.Time().deltaTime.value;  // what the next drag's turn is scaled by
  if (!crossbow || !crossbow->_rotateInput || !crossbow->_spawnBulletPoint || !crossbow->_bullet || frame <= 0.0)
    return;
  if (!finger_) PutFingerDown();
  // PutFingerDown leaves finger_ empty when no spot is free; aiming is then tried again on a later
  // frame.
  if (!finger_) return;
  DrawErrorPerShot();

  const Bullet& arrow = *crossbow->_bullet;
  // _gravity is divided by the mass to get the acceleration AimAngles expects; an arrow without a
  // rigidbody counts as mass 1.
  const float mass = arrow._rigidbody ? arrow._rigidbody->Mass() : 1.0f;
  const glm::vec2 wanted = AimAngles(crossbow->_spawnBulletPoint->Position(), arrow._speedMove, arrow._gravity / mass,
                                     shot.point, shot.velocity) +
                           error_;

  const RotateInput& rotate = *crossbow->_rotateInput;
  const glm::vec3 euler = rotate.transform().LocalEulerAngles();
  const glm::vec2 now(RotateInput::Normalized(euler.y), RotateInput::Normalized(euler.z));
  // The difference is normalized again because subtracting two angles can leave their range: from
  // 170 to -170 it is -340, the same direction as a turn of 20.
  const glm::vec2 miss(RotateInput::Normalized(wanted.x - now.x), RotateInput::Normalized(wanted.y - now.y));
  // A drag of one pixel turns 3/5 × speed × frame time degrees; vertical drags turn the pitch inverted.
  const float perPixel = 0.6f * rotate.rotateSpeed * static_cast<float>(frame);
  // A rotate speed of zero would make the division below meaningless.
  if (perPixel <= 0.0f) return;
  // With rotateSpeed 10 and a 0.02 s frame, a pixel turns 0.12 degrees: a miss of 6 degrees needs
  // 50 pixels, while 12 degrees would need 100 and is cut to 60, leaving the rest to later frames.
  // Both axes are clamped separately.
  glm::vec2 drag(miss.x / perPixel, -miss.y / perPixel);
  drag = glm::clamp(drag, glm::vec2(-kMaxDragPixels), glm::vec2(kMaxDragPixels));

  // Checked before the move, so the finger does not go beyond kReach from where it went down.
  if (glm::length(*finger_ + drag - fingerDownAt_) > kReach) {
    LiftFinger();  // starts over where there is room; the turn follows next frame
    return;
  }
  *finger_ += drag;
  scene_.System<PointerInput>().PointerMove(kFinger, *finger_);
}

void Autoplayer::PutFingerDown() {
  PointerInput& pointers = scene_.System<PointerInput>();
  const glm::vec2 screen = scene_.System<Screen>().Size();
  // Takes the first spot where the aim area itself is the topmost hit; anything lying over it
  // rules the spot out.
  for (glm::vec2 spot : kFingerSpots) {
    const glm::vec2 at = spot * screen;
    const GameObject* hit = pointers.HitTest(at);
    if (!hit || !battle_.aimArea || hit != &battle_.aimArea->gameObject()) continue;
    pointers.PointerDown(kFinger, at);
    // Past the drag threshold at once, so every later movement turns the crossbow.
    const glm::vec2 started = at + glm::vec2(pointers.DragThreshold() + 1.0f, 0.0f);
    pointers.PointerMove(kFinger, started);
    // Brings the pointer back to the spot, so that its last position agrees with finger_ and
    // fingerDownAt_.
    pointers.PointerMove(kFinger, at);
    finger_ = at;
    fingerDownAt_ = at;
    return;
  }
}

void Autoplayer::LiftFinger() {
  // Does nothing when the finger is up, so callers need not check first.
  if (!finger_) return;
  scene_.System<PointerInput>().PointerUp(kFinger, *finger_);
  finger_.reset();
}

const Card* Autoplayer::BonusSphere() const {
  return scene_.FindFirst<Card>(
      [](const Card& sphere) { return sphere._sphereCollider && sphere._sphereCollider->Enabled(); });
}

std::optional<Autoplayer::Shot> Autoplayer::Target() const {
  const Scrope* crossbow = battle_.scrope.Get();
  if (!battle_.spawner || !battle_.base || !crossbow || !crossbow->_spawnBulletPoint) return std::nullopt;
  const glm::vec3 from = crossbow->_spawnBulletPoint->Position();
  const glm::vec3 base = battle_.base->transform().Position();
  std::optional<Shot> soonest;  // the enemy soonest at the base among those worth an arrow
  std::optional<Shot> likeliest;
  for (const Ref<Sticman>& bot : battle_.spawner->bots) {
    const Sticman* enemy = bot.Get();
    // The spawner's list can still hold enemies that are gone or already dying; neither is worth
    // an arrow.
    if (!enemy || enemy->_deadSticmen) continue;
    const std::optional<Shot> sight = Sight(*enemy, from, base);
    if (!sight) continue;
    // Chances of 0.5 at 4 s and 0.9 at 6 s both pass kFairChance, so the nearer arrival wins. With
    // 0.1 and 0.2 neither passes, and the 0.2 is kept as the likeliest.
    if (sight->chance >= kFairChance && (!soonest || sight->secondsToBase < soonest->secondsToBase)) soonest = sight;
    if (!likeliest || sight->chance > likeliest->chance ||
        (sight->chance == likeliest->chance && sight->secondsToBase < likeliest->secondsToBase)) {
      likeliest = sight;
    }
  }
  // Without a living enemy to shoot at there is no shot, and spheres are not considered either.
  if (!likeliest) return std::nullopt;
  // One arrow into a bonus sphere opens the three-card menu: worth it whenever it can be hit.
  if (const Card* sphere = BonusSphere()) {
    const glm::vec3 centre = sphere->transform().Position();
    const float distance = std::max(glm::distance(centre, from), 0.01f);
    const float half = Degrees(std::atan(sphere->_sphereCollider->Radius() / distance));
    // Speed 0 skips the flight correction, which leaves the straight line of sight.
    const glm::vec2 angles = AimAngles(from, 0.0f, 0.0f, centre, glm::vec3(0.0f));
    // The aim is the sphere's own centre. A half size of 1 degree with an error of 2 gives 0.5 per
    // axis, 0.25 in all: below kFairChance, so the sphere is then chosen only if no enemy has a
    // fair chance.
    const float chance = HitChance(angles, angles, glm::vec2(half), aimError_);
    if (chance >= kFairChance || !soonest) return Shot{centre, glm::vec3(0.0f), chance, 0.0f};
  }
  return soonest ? soonest : likeliest;
}

// Aims somewhere on the line from the body's centre to the head's: the head pays double,
// but with a wide error an aim lower down lands more arrows.
std::optional<Autoplayer::Shot> Autoplayer::Sight(const Sticman& enemy, glm::vec3 from, glm::vec3 base) const {
  const BoxCollider* head = enemy._head.Get();
  const BoxCollider* body = enemy._body.Get();
  // Both colliders are needed, since the aim points lie on the line between them.
  if (!head || !body) return std::nullopt;
  const auto centre = [](const BoxCollider& box) { return box.transform().TransformPoint(box.Center()); };
  const auto halfAngles = [&](const BoxCollider& box, glm::vec3 at) {
    const float distance = std::max(glm::distance(at, from), 0.01f);
    const glm::vec3 size = box.Size() * 0.5f;
    // The larger of width and depth stands for the horizontal size, whichever way the enemy faces.
    // The distance floor of 0.01 above avoids dividing by zero.
    return glm::vec2(Degrees(std::atan(std::max(size.x, size.z) / distance)), Degrees(std::atan(size.y / distance)));
  };
  const glm::vec3 headAt = centre(*head);
  const glm::vec3 bodyAt = centre(*body);
  const glm::vec2 headAngles = AimAngles(from, 0.0f, 0.0f, headAt, glm::vec3(0.0f));
  const glm::vec2 bodyAngles = AimAngles(from, 0.0f, 0.0f, bodyAt, glm::vec3(0.0f));
  const glm::vec2 headHalf = halfAngles(*head, headAt);
  const glm::vec2 bodyHalf = halfAngles(*body, bodyAt);

  Shot best;
  // Below any possible worth, so the first aim point is accepted even if its chance is zero.
  float bestWorth = -1.0f;
  for (const float towardHead : {1.0f, 0.75f, 0.5f, 0.0f}) {
    const glm::vec2 aim = bodyAngles + (headAngles - bodyAngles) * towardHead;
    const float headChance = HitChance(aim, headAngles, headHalf, aimError_);
    const float bodyChance = HitChance(aim, bodyAngles, bodyHalf, aimError_);
    const float worth = 2.0f * headChance + bodyChance;
    // Points run from the head down, so on equal worth the higher one stays.
    if (worth <= bestWorth) continue;
    bestWorth = worth;
    best.point = bodyAt + (headAt - bodyAt) * towardHead;
    best.chance = headChance + bodyChance;
  }
  if (const Rigidbody* rigidbody = enemy.gameObject().GetComponent<Rigidbody>()) {
    best.velocity = rigidbody->Velocity();
    // The lead is horizontal only; vertical movement is left out of the prediction.
    best.velocity.y = 0.0f;
  }
  // The floor keeps the time finite for an enemy standing still: 5 units from the base it counts
  // as 50 s away.
  const float speed = std::max(glm::length(best.velocity), 0.1f);
  best.secondsToBase = glm::distance(enemy.transform().Position(), base) / speed;
  return best;
}

// Takes, per axis, the share of the error range that falls inside the box, and multiplies the two.
// With a half size of 1, an aim 2 degrees off and an error of 2, the box spans 1 to 3, the overlap
// is 1 to 2, and the share is 1/4.
float Autoplayer::HitChance(glm::vec2 aim, glm::vec2 centre, glm::vec2 halfSize, float errorDegrees) {
  float chance = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = centre[axis] - halfSize[axis] - aim[axis];
    const float high = centre[axis] + halfSize[axis] - aim[axis];
    // With no error the share would be 0/0, so the aim is simply inside the box, edges included,
    // or outside.
    if (errorDegrees <= 0.0f) {
      chance *= (low <= 0.0f && 0.0f <= high) ? 1.0f : 0.0f;
      continue;
    }
    const float inside = std::min(high, errorDegrees) - std::max(low, -errorDegrees);
    // The overlap comes out negative when the box lies wholly beyond the error range; that means
    // no chance.
    chance *= std::max(inside, 0.0f) / (2.0f * errorDegrees);
  }
  return chance;
}

void Autoplayer::DrawErrorPerShot() {
  const int shots = RunTally::Of(scene_).ArrowsFired();
  // The error holds until the tally of fired arrows changes, so the aim does not jitter between
  // shots. shotsSeen_ starts at -1, which no count equals, so the first call draws.
  if (shots == shotsSeen_) return;
  shotsSeen_ = shots;
  error_ = aimError_ > 0.0f ? glm::vec2(random_.Range(-aimError_, aimError_), random_.Range(-aimError_, aimError_))
                            : glm::vec2(0.0f);
}

glm::vec2 Autoplayer::AimAngles(glm::vec3 from, float speed, float drop, glm::vec3 target, glm::vec3 targetVelocity) {
  glm::vec3 point = target;
  for (int i = 0; i < kFlightIterations && speed > 0.0f; ++i) {
    // Flight time depends on the aim point and the aim point on flight time, so the two are
    // refined in turn. At 20 units and speed 40 the flight is 0.5 s: a target moving at 2 is led
    // by 1 unit, and a drop of -10 raises the aim by 1.25.
    const float flight = glm::distance(point, from) / speed;
    point = target + targetVelocity * flight - glm::vec3(0.0f, 0.5f * drop * flight * flight, 0.0f);
  }
  const glm::vec3 direction = glm::normalize(point - from);
  // The crossbow aims along its -x: at yaw y and pitch p that is (-cos p cos y, -sin p, cos p sin y).
  const float pitch = Degrees(std::asin(std::clamp(-direction.y, -1.0f, 1.0f)));
  const float yaw = Degrees(std::atan2(direction.z, -direction.x));
  return {yaw, pitch};
}

}  // namespace ck
