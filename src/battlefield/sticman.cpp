/*
 * Carries one enemy from its start to its removal: Start scales its health by the wave's clock,
 * each physics step sets its speed along x, and blows drain its health. The hit variants add a
 * sound, a scale or a stuck arrow and pass through TakeDamage, which begins the death sequence
 * once no health is left. The _deadSticmen flag set there stops later damage and sounds, and keeps
 * OnDestroy from taking the enemy out of the wave a second time.
 */
#include "battlefield/sticman.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battlefield/battle_events.h"
#include "battlefield/burn.h"
#include "battlefield/head_shot.h"
#include "battlefield/run_tally.h"
#include "battlefield/wawe_spawner.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/view/camera.h"
#include "platform/view/lightning_visual.h"

namespace ck {

namespace {
constexpr float kSecondsPerToughness = 60.0f;
constexpr float kHealthPerMinute = 0.1f;
}  // namespace

// Looks on the touched object and then on its direct parent only, so a hit volume may sit at most
// one level below the enemy.
Sticman* Sticman::OfContact(const Collider& other) {
  const GameObject& object = other.gameObject();
  if (Sticman* own = object.GetComponent<Sticman>()) return own;
  const Transform* parent = object.transform().Parent();
  return parent ? parent->gameObject().GetComponent<Sticman>() : nullptr;
}

// Rounding down makes this grow in steps: a clock of 59 gives 1.0, 60 gives 1.1 and 150 gives 1.2.
float Sticman::Toughness(float clock) { return 1.0f + std::floor(clock / kSecondsPerToughness) * kHealthPerMinute; }

void Sticman::TakeDamage(float Damage, std::string_view weapon, Reaction reaction) {
  // The body can still be hit until it is removed; without this check another blow would publish
  // the death again.
  if (_deadSticmen) return;
  _health -= Damage;
  if (_health <= 0.0f) {
    DeathSequence(weapon);
  } else if (reaction == Reaction::Flinch && Damage > 0.0f && _animator) {
    _animator->SetTrigger("Hit");
    RunTally::Of(scene()).Flinched();
  }
}

void Sticman::TakeDamageHead(float Damage, std::string_view weapon) {
  // The sound goes first because PlaySound is silent for a dead enemy, so a killing shot is heard
  // too.
  PlaySound("head_hit");
  TakeDamage(Damage, weapon);
  if (_headShot) _headShot->Active();
}

void Sticman::TakeAttackDamage(float Damage, std::string_view weapon) {
  TakeDamage(waweSpawner ? Damage * waweSpawner->AttackDamageScale() : Damage, weapon);
}

void Sticman::TakeDamageHit(float Damage, std::string_view weapon) {
  PlaySound("hit");
  TakeDamage(Damage, weapon);
  ShowArrowInBody();
}

Burn& Sticman::GetBurn() const {
  if (!_burn) throw std::runtime_error("Burn = null");
  return *_burn;
}

void Sticman::Slow(float percent, float seconds) {
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!(seconds > 0.0f)) return;
  // A new slow replaces the running one instead of adding to it. 30 per cent gives a factor of
  // 0.7, and 100 or more gives 0, which halts the enemy.
  _slowFactor = 1.0f - std::clamp(percent, 0.0f, 100.0f) / 100.0f;
  _slowUntil = Time().time + Seconds{static_cast<double>(seconds)};
}

float Sticman::SpeedFactor() const { return Time().time < _slowUntil ? _slowFactor : 1.0f; }

void Sticman::Dead() { scene().Remove(gameObject()); }

void Sticman::PlaySound(const char* clip) const {
  if (!_deadSticmen && _audio) _audio->PlayOneShot(clip);
}

void Sticman::FireHitMarker() const {
  if (waweSpawner && waweSpawner->animatorHit) waweSpawner->animatorHit->SetTrigger("Hit");
}

void Sticman::Awake() { _rigidbody = gameObject().GetComponent<Rigidbody>(); }

void Sticman::Start() {
  if (lightningBoltElementt) lightningBoltElementt->Camera(Camera::Main(scene()));
  if (_animator) _animator->SetFloat("Random", scene().Rng().Range(0.0f, 1.0f));
  if (waweSpawner) {
    // Whole minutes on the wave's clock, each worth 10 % more health.
    // Kept in float: the clock of a wave far past the table is beyond the int range.
    const float minutes = std::floor(waweSpawner->timeWawe / kSecondsPerToughness);
    // With 100 health and a clock of 130, two whole minutes give 100 + 100 * 0.2 = 120.
    _health = _health + _health * (minutes * kHealthPerMinute);
  }
  _fullHealth = _health;
}

void Sticman::Update() {
  glm::vec3 position = transform().Position();
  // This is a ceiling only: an enemy below the ground height is not lifted.
  if (position.y <= kGroundHeight) return;
  position.y = kGroundHeight;
  transform().Position(position);
}

void Sticman::FixedUpdate() {
  if (!_rigidbody) return;
  const glm::vec3 velocity = _rigidbody->Velocity();
  // Only x is replaced, so what physics does to the other two axes is kept.
  _rigidbody->Velocity(glm::vec3(_speedMove * SpeedFactor(), velocity.y, velocity.z));
}

// Removed without dying or arriving (a dead zone, a restart): it leaves the wave at once,
// and as the last one it ends a running wave as any last departure does.
void Sticman::OnDestroy() {
  if (_deadSticmen || !waweSpawner) return;
  WaweSpawner& spawner = *waweSpawner;
  if (spawner.Active) {
    spawner.BotsDead(*this);
  } else {
    spawner.RemoveBot(*this);
  }
}

void Sticman::DeathSequence(std::string_view weapon) {
  if (_rigidbody) _rigidbody->IsKinematic(true);
  if (_animator) _animator->SetTrigger("Dead");
  // The last living enemy wins the wave here, before its own experience and coins.
  if (waweSpawner) waweSpawner->BotsDead(*this);
  _deadSticmen = true;
  if (_head) _head->Enabled(false);
  if (_body) _body->Enabled(false);
  // Published last, so listeners find the enemy marked dead, its hit volumes off and its place in
  // the wave given up.
  BattleEvents::Of(scene()).enemyKilled.Publish(EnemyKilled{*this, weapon});
}

void Sticman::ShowArrowInBody() {
  if (_arrowsBody.empty()) return;
  const auto index = static_cast<std::size_t>(scene().Rng().Range(0, static_cast<int>(_arrowsBody.size())));
  if (_arrowsBody[index]) _arrowsBody[index]->SetActive(true);
  // Erasing the entry keeps a model from being drawn twice; once the list is empty, further hits
  // show no new arrow.
  _arrowsBody.erase(_arrowsBody.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace ck
