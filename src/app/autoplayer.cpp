#include "app/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "battlefield/base_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/card.h"
#include "platform/physics/sphere_collider.h"
#include "cards/ad_bonus.h"
#include "cards/rewarded_cards_menu.h"
#include "crossbow/bullet.h"
#include "crossbow/rotate_input.h"
#include "crossbow/scrope.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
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

Autoplayer::Autoplayer(Scene& scene, const BattleScene& battle, float aimErrorDegrees, std::uint64_t seed)
    : scene_(scene), battle_(battle), aimError_(aimErrorDegrees), random_(seed) {}

void Autoplayer::Act() {
  if (PressIfShown(battle_.continueButton) || PressIfShown(battle_.playButton) || PressAChoice()) return;
  const bool inRun = battle_.hud && battle_.hud->ActiveInHierarchy();
  if (!inRun || !Target()) {
    LiftFinger();
    return;
  }
  Aim();
}

bool Autoplayer::PressIfShown(const Ref<Button>& button) { return button && Press(*button); }

bool Autoplayer::PressAChoice() {
  const Ref<GameObject> panels[] = {battle_.levelUpMenu,
                                    battle_.adBonus ? Ref<GameObject>(battle_.adBonus->gameObject()) : nullptr,
                                    battle_.rewardedCardsMenu ? Ref<GameObject>(battle_.rewardedCardsMenu->gameObject())
                                                              : nullptr};
  for (const Ref<GameObject>& panel : panels) {
    if (!panel || !panel->ActiveInHierarchy()) continue;
    // A button that Press refuses is passed over, so a disabled or covered first button does not
    // block the panel.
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
  // The hit test may return something inside the button, such as a label, which still counts as
  // the button; a hit on anything else means it is covered.
  if (!hit || (hit != &button.gameObject() && !hit->transform().IsChildOf(button.transform()))) return false;
  LiftFinger();
  pointers.PointerDown(kFinger, centre);
  pointers.PointerUp(kFinger, centre);
  return true;
}

void Autoplayer::Aim() {
  const Scrope* crossbow = battle_.scrope.Get();
  const Sticman* enemy = Target();
  const double frame = scene_.Time().deltaTime.value;  // what the next drag's turn is scaled by
  if (!crossbow || !crossbow->_rotateInput || !crossbow->_spawnBulletPoint || !crossbow->_bullet || frame <= 0.0) return;
  if (!finger_) PutFingerDown();
  if (!finger_) return;
  DrawErrorPerShot();

  const Bullet& arrow = *crossbow->_bullet;
  const float mass = arrow._rigidbody ? arrow._rigidbody->Mass() : 1.0f;
  const Rigidbody* body = enemy->gameObject().GetComponent<Rigidbody>();
  glm::vec3 velocity = body ? glm::vec3(enemy->_speedMove, 0.0f, 0.0f) : glm::vec3(0.0f);
  glm::vec3 point = AimPoint(*enemy);
  // A bonus sphere comes first: one arrow into it opens the three-card menu.
  if (const Card* sphere = BonusSphere()) {
    point = sphere->transform().Position();
    velocity = glm::vec3(0.0f);
  }
  const glm::vec2 wanted =
      AimAngles(crossbow->_spawnBulletPoint->Position(), arrow._speedMove, arrow._gravity / mass, point, velocity) +
      error_;

  const RotateInput& rotate = *crossbow->_rotateInput;
  const glm::vec3 euler = rotate.transform().LocalEulerAngles();
  const glm::vec2 now(RotateInput::Normalized(euler.y), RotateInput::Normalized(euler.z));
  const glm::vec2 miss(RotateInput::Normalized(wanted.x - now.x), RotateInput::Normalized(wanted.y - now.y));
  // A drag of one pixel turns 3/5 × speed × frame time degrees; vertical drags turn the pitch inverted.
  const float perPixel = 0.6f * rotate.rotateSpeed * static_cast<float>(frame);
  if (perPixel <= 0.0f) return;
  glm::vec2 drag(miss.x / perPixel, -miss.y / perPixel);
  drag = glm::clamp(drag, glm::vec2(-kMaxDragPixels), glm::vec2(kMaxDragPixels));

  if (glm::length(*finger_ + drag - fingerDownAt_) > kReach) {
    LiftFinger();  // starts over where there is room; the turn follows next frame
    return;
  }
  *finger_ += drag;
  scene_.System<PointerInput>().PointerMove(kFinger, *finger_);
}

// Takes the first spot where the hit test finds the aim area itself. When all are covered, or
// there is no aim area, finger_ stays empty and Aim gives up for this frame.
void Autoplayer::PutFingerDown() {
  PointerInput& pointers = scene_.System<PointerInput>();
  const glm::vec2 screen = scene_.System<Screen>().Size();
  for (glm::vec2 spot : kFingerSpots) {
    const glm::vec2 at = spot * screen;
    const GameObject* hit = pointers.HitTest(at);
    if (!hit || !battle_.aimArea || hit != &battle_.aimArea->gameObject()) continue;
    pointers.PointerDown(kFinger, at);
    // Past the drag threshold at once, so every later movement turns the crossbow.
    const glm::vec2 started = at + glm::vec2(pointers.DragThreshold() + 1.0f, 0.0f);
    pointers.PointerMove(kFinger, started);
    // Brings the pointer back to the position that finger_ and fingerDownAt_ record, from which
    // later drags are measured.
    pointers.PointerMove(kFinger, at);
    finger_ = at;
    fingerDownAt_ = at;
    return;
  }
}

// Does nothing while no finger is down, so callers need not check first.
void Autoplayer::LiftFinger() {
  if (!finger_) return;
  scene_.System<PointerInput>().PointerUp(kFinger, *finger_);
  finger_.reset();
}

const Card* Autoplayer::BonusSphere() const {
  for (const Card* sphere : scene_.FindAll<Card>()) {
    // Target reads the radius without a check of its own, so a sphere without a collider must not
    // be returned.
    if (sphere->_sphereCollider && sphere->_sphereCollider->Enabled()) return sphere;
  }
  return nullptr;
}

Sticman* Autoplayer::Target() const {
  if (!battle_.spawner || !battle_.base) return nullptr;
  const glm::vec3 base = battle_.base->transform().Position();
  Sticman* nearest = nullptr;
  float best = 0.0f;
  for (const Ref<Sticman>& bot : battle_.spawner->bots) {
    Sticman* enemy = bot.Get();
    if (!enemy || enemy->_deadSticmen) continue;
    const float distance = glm::distance(enemy->transform().Position(), base);
    if (!nearest || distance < best) {
      nearest = enemy;
      best = distance;
    }
  }
  return nearest;
}

// The head: one arrow there kills a walker, and a shot a little low still finds the body.
glm::vec3 Autoplayer::AimPoint(const Sticman& enemy) const {
  if (const BoxCollider* head = enemy._head.Get()) return head->transform().TransformPoint(head->Center());
  return enemy.transform().Position() + glm::vec3(0.0f, 1.2f, 0.0f);
}

void Autoplayer::DrawErrorPerShot() {
  const int shots = RunTally::Of(scene_).ArrowsFired();
  // The error must hold still between shots, or the crossbow would chase a new aim each frame.
  // Since shotsSeen_ starts at -1, the first call draws even before an arrow has flown.
  if (shots == shotsSeen_) return;
  shotsSeen_ = shots;
  error_ = aimError_ > 0.0f ? glm::vec2(random_.Range(-aimError_, aimError_), random_.Range(-aimError_, aimError_))
                            : glm::vec2(0.0f);
}

// Finds the lead by repetition: the distance to the current guess gives a flight time, and that
// time gives a better guess. With speed 0 the loop is skipped and the angles point straight at the
// target.
glm::vec2 Autoplayer::AimAngles(glm::vec3 from, float speed, float drop, glm::vec3 target, glm::vec3 targetVelocity) {
  glm::vec3 point = target;
  for (int i = 0; i < kFlightIterations && speed > 0.0f; ++i) {
    const float flight = glm::distance(point, from) / speed;
    // A downward drop is negative, so subtracting it raises the aim: at distance 20, speed 40 and
    // drop -10, the flight takes 0.5 s and the first guess rises by 1.25.
    point = target + targetVelocity * flight - glm::vec3(0.0f, 0.5f * drop * flight * flight, 0.0f);
  }
  const glm::vec3 direction = glm::normalize(point - from);
  // The crossbow aims along its -x: at yaw y and pitch p that is (-cos p cos y, -sin p, cos p sin y).
  const float pitch = Degrees(std::asin(std::clamp(-direction.y, -1.0f, 1.0f)));
  const float yaw = Degrees(std::atan2(direction.z, -direction.x));
  return {yaw, pitch};
}

}  // namespace ck
