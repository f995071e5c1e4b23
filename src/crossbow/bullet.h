#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class ArrowCards;
class Collider;
class Collision;
class Rigidbody;
class Sticman;

// The arrow. A copy of the template launches itself, flies as a physics body and, on
// entering an enemy's hit volume, deals damage by zone, applies the held cards' arrow
// effects and may pass through. Fragment and through copies come from a second template
// (`fragment` set): they deal damage and may pass through, but apply no cards.
class Bullet : public Behaviour<Bullet> {
 public:
  static constexpr Seconds kLifetime{5.0};  // after launch

  Ref<ArrowCards> cards;    // the held cards' effects, read at the hit; none: no cards
  float _damage = 0.0f;     // body hit; a head hit deals twice this
  float _speedMove = 0.0f;  // launch speed along the forward axis
  Ref<Rigidbody> _rigidbody;
  bool _doubleShard = false;
  bool _tripleShard = false;
  float СhanceThrough = 0.0f;             // percent, against a draw from 1 to 100
  float СhanceThroughArrowDamage = 0.0f;  // the damage carried on after passing through
  Ref<Bullet> _fragmentsBullet;           // template of fragment and through copies
  float _gravity = 0.0f;                  // vertical force of every physics step (negative pulls down)
  bool fragment = false;
  // The shop's fire arrows and fragments, written on the template: they act without a card.
  bool _fireArrow = false;
  float _fireDamage = 0.0f;
  float _fireTime = 0.0f;
  float _shardDamage = 0.0f;     // percent of this arrow's damage that each shop fragment deals
  const char* weapon = nullptr;  // the run tally's name of who fired it; unset: the player's crossbow

  // Yaw offsets, in spawn order, of `count` fragments; none for a count outside 1..5.
  static std::span<const float> FragmentOffsets(int count);

  // The card effects, each with its card level's values.
  void SpawnFragments(int count, float valueDamage);
  void SpawnThrough(float chance, float valueDamage);
  void SetOnFire(Sticman& enemy, float valueDamage, float time);
  void CriticalHit(Sticman& enemy, float chance, float valueDamage);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collision& collision) override;

 private:
  // What the zone's blow took off.
  float DealBaseDamage(Sticman& enemy, std::string_view tag);
  // The player's own hits are told to what shows them; the turrets' are not.
  void TellPlayer(Sticman& enemy, std::string_view tag, float dealt, bool wasDead);
  // The share of the base damage an armoured enemy takes; the shield breaker card's
  // arrows go through the armour.
  float ArmourFactor(const Sticman& enemy) const;
  void ApplyShopArrows(Sticman& enemy);
  void ApplyCards(Sticman& enemy);
  void PassThroughOrRemove();
  void SpawnCopy(glm::vec3 position, float pitch, float yaw, float damage);
  const char* Weapon() const;

  float _criticalExtra = 0.0f;  // of the hit being resolved
  bool _critical = false;
};

}  // namespace ck
