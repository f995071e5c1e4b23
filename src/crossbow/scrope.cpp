#include "crossbow/scrope.h"

#include <limits>

#include "battlefield/run_tally.h"
#include "crossbow/bullet.h"
#include "crossbow/critical_ui.h"
#include "crossbow/rotate_input.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/view/camera.h"

namespace ck {

void Scrope::OnEnable() { ResetRotation(); }

void Scrope::Update() {
  // A controller without cameras (a turret's) has no view to switch and is no one's
  // to steer: it fires only when asked through ShotBool.
  const bool playerControls = HasView();
  Aiming(ScopeBool || aiming);
  // Holding a finger anywhere fires, so dragging the aim fires too.
  const bool held = playerControls && scene().System<PointerInput>().PrimaryHeld();
  if (animator) animator->SetBool("Shot", ShotBool || held);
}

void Scrope::Aiming(bool value) {
  if (!HasView()) return;  // nor may it take over the player's cameras or the critical marker
  if (value) {
    ShowScope();
  } else {
    ShowThirdPerson();
    PlaceSightMarker();
  }
}

void Scrope::ShowScope() {
  if (_firstPersonView) _firstPersonView->gameObject().SetActive(true);
  if (_thirdPersonView) _thirdPersonView->gameObject().SetActive(false);
  // CriticalUI projects through this camera, so it must follow the active view or the marker would
  // land in the wrong place.
  if (CriticalUI::instance) CriticalUI::instance->mainCamera = _firstPersonView;
  if (_sightPicture) _sightPicture->gameObject().SetActive(false);
  if (_aimingImage) _aimingImage->SetActive(true);
}

void Scrope::ShowThirdPerson() {
  if (_sightPicture) _sightPicture->gameObject().SetActive(true);
  if (_aimingImage) _aimingImage->SetActive(false);
  if (_firstPersonView) _firstPersonView->gameObject().SetActive(false);
  if (_thirdPersonView) _thirdPersonView->gameObject().SetActive(true);
  if (CriticalUI::instance) CriticalUI::instance->mainCamera = _thirdPersonView;
}

// Without a hit, or with the hit behind the camera, the marker stays where it was.
void Scrope::PlaceSightMarker() {
  // The aim runs along the node's negative right axis, not its forward axis.
  const auto hit = scene().System<PhysicsWorld>().Raycast(transform().Position(), -transform().Right(),
                                                          std::numeric_limits<float>::infinity(), _rayLayerMask);
  if (!hit || !_thirdPersonView || !_sightPicture) return;
  const glm::vec3 screen = _thirdPersonView->WorldToScreenPoint(hit->point);
  if (screen.z <= 0.0f) return;
  _sightPicture->transform().Position(glm::vec3(screen.x, screen.y, 0.0f));
}

void Scrope::SetScope(bool value) {
  ScopeBool = value;
  if (_firstPersonView) _firstPersonView->FieldOfView(kScopeFieldOfView);
  if (!_rotateInput || !slider) return;
  // A slider value of 4 gives a speed of 4 in the scope and kThirdPersonSensitivity times 4
  // outside it.
  _rotateInput->rotateSpeed = ScopeBool ? slider->Value() : kThirdPersonSensitivity * slider->Value();
}

void Scrope::Shot() {
  if (_bullet && _spawnBulletPoint) {
    scene().Instantiate(_bullet->gameObject(), _spawnBulletPoint->Position(), _spawnBulletPoint->Rotation());
    if (HasView()) RunTally::Of(scene()).ArrowFired();  // the player's arrows only
  }
  if (_shotAudio) _shotAudio->PlayOneShot();
}

void Scrope::PaceOfFire(float speed) {
  _pace = speed;
  if (animator) animator->SetFloat("Speed", speed);
}

void Scrope::Reset() {
  if (!animator || !_pace) return;
  animator->SetFloat("Speed", *_pace);
}

void Scrope::EndRun() {
  SetScope(false);
  SetShot(false);
}

bool Scrope::HasView() const { return _firstPersonView || _thirdPersonView; }

// glm::quat takes w first, so this is the identity rotation.
void Scrope::ResetRotation() { transform().Rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

}  // namespace ck
