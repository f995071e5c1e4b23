#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Animator;
class AudioSource;
class Bullet;
class Camera;
class GameObject;
class Image;
class RotateInput;
class Slider;
class Transform;

// The crossbow controller: switches between the third-person view and the scope every
// frame, places the sight marker, drives the shooting animation and spawns the arrows.
// The pace of fire is the animation's: it calls Shot once per cycle while "Shot" is set.
class Scrope : public Behaviour<Scrope> {
 public:
  Ref<Animator> animator;  // parameters "Shot" (bool) and "Speed" (float)
  Ref<AudioSource> _shotAudio;
  Ref<Bullet> _bullet;  // the arrow template
  Ref<Transform> _spawnBulletPoint;
  bool aiming = false;  // scope asked for by the aiming control
  std::uint32_t _rayLayerMask = 0;
  Ref<Image> _sightPicture;
  Ref<GameObject> _aimingImage;  // the scope overlay
  Ref<Camera> _firstPersonView;  // the scope camera
  Ref<Camera> _thirdPersonView;
  Ref<RotateInput> _rotateInput;
  bool ScopeBool = false;
  bool ShotBool = false;  // fire asked for by a control or another component
  Ref<Slider> slider;     // aiming sensitivity

  static constexpr float kScopeFieldOfView = 15.0f;
  // Turning is this much faster outside the scope for the same slider value.
  static constexpr float kThirdPersonSensitivity = 2.5f;

  void Aiming(bool value);
  void SetScope(bool value);
  // Re-applies the sensitivity after the slider moved.
  void SensivituOn() { SetScope(ScopeBool); }
  void SetShot(bool value) { ShotBool = value; }
  void SetAimingBool(bool value) { aiming = value; }
  // The animation's release event: one arrow and its sound.
  void Shot();
  // The pace of fire the shop sets: the shooting animation's "Speed", kept for Reset.
  void PaceOfFire(float speed);
  // Back to the shop's pace (after the tutorial's demonstration pace); nothing before the
  // shop has set one.
  void Reset();
  void ResetRotation();
  // A run's end (won, fallen or left): the scope goes down and auto fire stops, so neither
  // carries on into the end screen, the menu or the next run.
  void EndRun();

  void OnEnable() override;
  void Update() override;

 private:
  void ShowScope();
  void ShowThirdPerson();
  void PlaceSightMarker();
  bool HasView() const;

  std::optional<float> _pace;
};

}  // namespace ck
