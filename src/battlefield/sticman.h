#pragma once

#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Animator;
class AudioSource;
class BoxCollider;
class Collider;
class Burn;
class GameObject;
class HeadShot;
class LightningBoltElement;
class LightningVisual;
class MolnEffect;
class Rigidbody;
class WaweSpawner;

// The enemy: walks along x toward the base, takes damage from every weapon through the
// operations below and, when its health runs out, leaves the wave and publishes its death
// (BattleEvents), which pays its experience and coins.
class Sticman : public Behaviour<Sticman> {
 public:
  static constexpr float kGroundHeight = 0.1f;

  float _health = 0.0f;
  float _fullHealth = 0.0f;  // its health when it took the field, for its health bar
  float _speedMove = 0.0f;   // along world x; the sign gives the direction
  int _rewardedMoney = 0;    // coins before the loot-coin factor
  float _experience = 0.0f;
  float _armour = 0.0f;  // per cent of an arrow's damage stopped; the shield breaker card goes through it
  bool _deadSticmen = false;
  Ref<Animator> _animator;
  Ref<BoxCollider> _head;                    // tagged "Head"
  Ref<BoxCollider> _body;                    // tagged "Body"
  std::vector<Ref<GameObject>> _arrowsBody;  // hidden arrow models, one shown per body hit
  Ref<Burn> _burn;
  Ref<HeadShot> _headShot;
  Ref<WaweSpawner> waweSpawner;  // set by the spawner right after spawning
  Ref<LightningBoltElement> lightningBoltElement;
  Ref<LightningVisual> lightningBoltElementt;  // turned toward the main camera at start
  Ref<MolnEffect> molnEffect;                  // may be absent
  Ref<AudioSource> _audio;                     // its hit and burn sounds (scene); none, none heard
  bool mineAnim = false;
  bool lightningBoltAnim = false;

  // The enemy a weapon touched: the Sticman on the collider's object, else on its parent.
  static Sticman* OfContact(const Collider& other);
  // What an enemy's health is multiplied by when it starts at `clock` on the wave's
  // difficulty clock: 10 % more for every whole minute.
  static float Toughness(float clock);

  // How a blow that leaves the enemy alive shows: a short flinch (the animator's "Hit"),
  // or nothing, for damage that comes in ticks (a burn) and would keep it staggering.
  enum class Reaction { Flinch, None };

  // `weapon` names what deals the blow (RunTally's names), so a death tells what killed.
  void TakeDamage(float Damage, std::string_view weapon = {}, Reaction reaction = Reaction::Flinch);
  // Callers pass damage that is already doubled for the head.
  void TakeDamageHead(float Damage, std::string_view weapon = {});
  void TakeDamageHit(float Damage, std::string_view weapon = {});
  // A blow of an automatic attack, grown with the wave's enemy health (its spawner's scale).
  void TakeAttackDamage(float Damage, std::string_view weapon);
  // Ice arrows: walks `percent` per cent slower for `seconds` of game time; a new slow
  // replaces the one running.
  void Slow(float percent, float seconds);
  float SpeedFactor() const;
  // Every enemy carries a burn effect; one without fails with "Burn = null".
  Burn& GetBurn() const;
  // Removes the enemy; the end of the death animation calls it.
  void Dead();
  // A one-shot from the enemy, while it lives (the killing hit still sounds).
  void PlaySound(const char* clip) const;
  // Fires the hit marker of the spawner that placed it: a death's listener.
  void FireHitMarker() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void DeathSequence(std::string_view weapon);
  void ShowArrowInBody();

  Ref<Rigidbody> _rigidbody;
  float _slowFactor = 1.0f;
  Seconds _slowUntil;
};

}  // namespace ck
