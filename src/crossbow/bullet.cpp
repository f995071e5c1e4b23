/*
 * Launches an arrow, pulls it down at each physics step and resolves what it touches. A trigger
 * contact that belongs to an enemy runs in a fixed order: base damage by zone, then the shop's and
 * the cards' effects unless the arrow is itself a fragment, then the report to the player, then
 * the draw for passing through. The critical fields carry the outcome from the effects to the
 * report and start afresh with each enemy hit. Contact with anything else removes the arrow.
 */
#include "crossbow/bullet.h"

#include <algorithm>
#include <array>

#include "battlefield/burn.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "crossbow/arrow_cards.h"
#include "crossbow/critical_ui.h"
#include "crossbow/player_hits.h"
#include "platform/base/quaternion.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace ck {

// Even counts straddle the centre line and odd ones include it: 2 gives 5 and -5, 3 gives 0, 10
// and -10. The spans view static arrays, so they stay valid after the return.
std::span<const float> Bullet::FragmentOffsets(int count) {
  static constexpr std::array<float, 1> kOne{0.0f};
  static constexpr std::array<float, 2> kTwo{5.0f, -5.0f};
  static constexpr std::array<float, 3> kThree{0.0f, 10.0f, -10.0f};
  static constexpr std::array<float, 4> kFour{5.0f, -5.0f, 15.0f, -15.0f};
  static constexpr std::array<float, 5> kFive{0.0f, -10.0f, 10.0f, -20.0f, 20.0f};
  switch (count) {
    case 1:
      return kOne;
    case 2:
      return kTwo;
    case 3:
      return kThree;
    case 4:
      return kFour;
    case 5:
      return kFive;
    default:
      return {};
  }
}

void Bullet::Start() {
  if (_rigidbody) _rigidbody->Velocity(transform().Forward() * _speedMove);
  scene().Remove(gameObject(), kLifetime);
}

// The gravity track's value acts here, so buying it changes how arrows drop; the body's
// own gravity is off on the arrow templates.
void Bullet::FixedUpdate() {
  // A force, so the body's mass divides its effect; LandingSight::Predict repeats that division
  // and must change along with this.
  if (_rigidbody && _gravity != 0.0f) _rigidbody->AddForce(glm::vec3(0.0f, _gravity, 0.0f));
}

void Bullet::OnCollisionEnter(Collision& /*collision*/) { scene().Remove(gameObject()); }

void Bullet::OnTriggerEnter(Collider& other) {
  Sticman* enemy = Sticman::OfContact(other);
  if (!enemy) {
    scene().Remove(gameObject());
    return;
  }
  const std::string& tag = other.gameObject().Tag();
  // Read before any damage, so that a hit on an enemy already dead is not reported as a kill.
  const bool wasDead = enemy->_deadSticmen;
  // An arrow that passed through still holds the last hit's values, which would otherwise be added
  // to this report.
  _critical = false;
  _criticalExtra = 0.0f;
  const float dealt = DealBaseDamage(*enemy, tag);
  // Fragments stop here, so a copy's hit spawns no further copies.
  if (!fragment) {
    // Before the cards: a fire card's burn then replaces the shop's, as a later burn does.
    ApplyShopArrows(*enemy);
    ApplyCards(*enemy);
  }
  // After the effects, because a critical's extra blow belongs in the reported damage and may be
  // the one that kills.
  TellPlayer(*enemy, tag, dealt, wasDead);
  PassThroughOrRemove();
}

float Bullet::DealBaseDamage(Sticman& enemy, std::string_view tag) {
  RunTally& tally = RunTally::Of(scene());
  tally.Hit(tag);
  // With _damage 10 and a factor of 0.7, a body hit deals 7 and a head hit 14; another tag is
  // tallied but takes no base damage.
  const float damage = _damage * ArmourFactor(enemy);
  if (tag == "Body") {
    enemy.TakeDamageHit(damage, Weapon());
    return damage;
  }
  if (tag == "Head") {
    enemy.TakeDamageHead(2.0f * damage, Weapon());
    return 2.0f * damage;
  }
  return 0.0f;
}

void Bullet::TellPlayer(Sticman& enemy, std::string_view tag, float dealt, bool wasDead) {
  // A set weapon name marks an arrow that is not the player's; the player's fragments leave it
  // unset and are reported too.
  if (weapon || (tag != "Head" && tag != "Body")) return;
  const PlayerHit hit{enemy,     transform().Position(),        dealt + _criticalExtra, tag == "Head",
                      _critical, !wasDead && enemy._deadSticmen};
  PlayerHits::Of(scene()).hit.Invoke(hit);
}

void Bullet::ApplyShopArrows(Sticman& enemy) {
  // A held fragment card's fragments take the place of the shop's, so one hit never
  // spawns more than the card allows.
  const bool fragmentCard = cards && cards->fragments.held;
  // Triple wins when both shop flags are set, so the two never add up to five.
  if (!fragmentCard && _tripleShard) {
    SpawnFragments(3, _shardDamage);
  } else if (!fragmentCard && _doubleShard) {
    SpawnFragments(2, _shardDamage);
  }
  if (_fireArrow) SetOnFire(enemy, _fireDamage, _fireTime);
}

void Bullet::ApplyCards(Sticman& enemy) {
  if (!cards) return;
  const ArrowCards& held = *cards;
  if (held.fragments.held) SpawnFragments(held.fragments.count, held.fragments.damage);
  if (held.through.held) SpawnThrough(held.through.chance, held.through.damage);
  if (held.fire.held) SetOnFire(enemy, held.fire.damage, held.fire.time);
  if (held.critical.held) CriticalHit(enemy, held.critical.chance, held.critical.damage);
  if (held.ice.held) enemy.Slow(held.ice.slow, held.ice.time);
}

float Bullet::ArmourFactor(const Sticman& enemy) const {
  // Clamping both percentages keeps the factor between 0 and 1. Armour 50 with a break of 40
  // leaves 0.5 × 0.6 = 0.3, so 0.7 of the damage lands.
  float armour = std::clamp(enemy._armour, 0.0f, 100.0f) / 100.0f;
  if (cards && cards->shieldBreaker.held) {
    armour *= 1.0f - std::clamp(cards->shieldBreaker.armourBreak, 0.0f, 100.0f) / 100.0f;
  }
  return 1.0f - armour;
}

void Bullet::PassThroughOrRemove() {
  const int draw = scene().Rng().Range(1, 101);
  // The comparison is strict: a chance of 30 passes on draws 1 to 29, and 0 never passes. The
  // carried damage replaces the old value instead of scaling it, so effects that use _damage must
  // run before this.
  if (СhanceThrough > static_cast<float>(draw)) {
    _damage = СhanceThroughArrowDamage;
    return;
  }
  scene().Remove(gameObject());
}

void Bullet::SpawnFragments(int count, float valueDamage) {
  // An unsupported count gives no offsets and so spawns nothing. The fragments start one unit
  // ahead, keep the arrow's pitch and fan out in yaw; with _damage 20 and a value of 25 each
  // carries 5.
  const std::span<const float> offsets = FragmentOffsets(count);
  if (offsets.empty()) return;
  const float share = valueDamage / 100.0f;
  const glm::vec3 euler = transform().EulerAngles();
  const glm::vec3 ahead = transform().Position() + transform().Forward();
  for (float offset : offsets) SpawnCopy(ahead, euler.x, euler.y + offset, share * _damage);
}

void Bullet::SpawnThrough(float chance, float valueDamage) {
  // Draws run from 0 to 99 and equality passes, unlike the draw in PassThroughOrRemove: a chance
  // of 30 succeeds on 0 to 30.
  const int draw = scene().Rng().Range(0, 100);
  if (!(chance >= static_cast<float>(draw))) return;
  const glm::vec3 euler = transform().EulerAngles();
  const glm::vec3 behind = transform().Position() - 0.5f * transform().Forward();
  SpawnCopy(behind, euler.x, euler.y, _damage * valueDamage / 100.0f);
}

void Bullet::SetOnFire(Sticman& enemy, float valueDamage, float time) { enemy.GetBurn().Active(valueDamage, time); }

void Bullet::CriticalHit(Sticman& enemy, float chance, float valueDamage) {
  const int draw = scene().Rng().Range(0, 100);
  if (!(chance >= static_cast<float>(draw))) return;
  // A small multiplier would make the extra hit negative and heal the enemy.
  const float extra = std::max(0.0f, valueDamage * _damage - 1.0f);
  enemy.TakeDamageHit(extra, Weapon());
  _critical = true;
  // Kept apart from the base damage so that TellPlayer can report both blows as one number.
  _criticalExtra += extra;
  if (CriticalUI::instance) CriticalUI::instance->Active(transform());
}

void Bullet::SpawnCopy(glm::vec3 position, float pitch, float yaw, float damage) {
  if (!_fragmentsBullet) return;
  GameObject& copy = scene().Instantiate(_fragmentsBullet->gameObject(), position, Quaternion::Euler(pitch, yaw, 0.0f));
  // Only the damage is overridden; speed, gravity and flags are the template's, and the copy's own
  // Start launches it along the rotation given here.
  if (Bullet* arrow = copy.GetComponent<Bullet>()) arrow->_damage = damage;
}

const char* Bullet::Weapon() const {
  if (weapon) return weapon;
  return fragment ? RunTally::kFragment : RunTally::kArrow;
}

}  // namespace ck
