#include "battlefield/base_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battlefield/battle_events.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace ck {

void BaseManager::Reset() {
  Dead = false;
  realHP = 0;
  healed = 0;
  maxHP = UpgradedMaxHP();
  Redraw();
}

int BaseManager::UpgradedMaxHP() const {
  // Without a health item the scene's maximum stands as it is: adding to it would add again
  // on every reset.
  if (!_healthItemHP) return PositiveMaxHP(static_cast<float>(maxHP));
  float hitPoints = std::trunc(*_healthItemHP);
  if (_shopBonusHP) hitPoints += static_cast<float>(*_shopBonusHP);
  return PositiveMaxHP(hitPoints);
}

void BaseManager::SetMaxHP(int hp) {
  maxHP = PositiveMaxHP(static_cast<float>(hp));
  Redraw();
}

void BaseManager::RengenEnable(float time, float value) {
  renegTime = time;
  regenEnable = true;
  renegValue = static_cast<int>(static_cast<float>(maxHP) / 100.0f * value);
}

void BaseManager::SetAudioVolume(float volume) { scene().System<Audio>().MasterVolume(volume); }

int BaseManager::PositiveMaxHP(float value) {
  constexpr float kLargest = 2147483520.0f;  // the largest float that fits an int
  if (value >= 1.0f) return static_cast<int>(std::fmin(value, kLargest));
  Log::Warning("base: a maximum of " + NumberText::Float(value) + " hit points is taken as 1");
  return 1;
}

void BaseManager::Start() {
  if (!spawner) spawner = scene().FindFirst<WaweSpawner>();
  Reset();
}

void BaseManager::OnDisable() {
  // Hiding the base stops its routines; the next damage must be able to start one again.
  if (!gameObject().ActiveInHierarchy()) activeRegen = false;
}

void BaseManager::OnTriggerEnter(Collider& other) {
  if (Dead) return;
  Sticman* enemy = other.gameObject().GetComponent<Sticman>();
  // A dead enemy already left the wave when it died.
  if (!enemy || enemy->_deadSticmen) return;
  BattleEvents::Of(scene()).enemyArrived.Publish(*enemy);
  TakeDamage(1);
  if (spawner) {
    // The arrival that makes the base fall ends the run as a fall only, never also as a win.
    if (Dead) {
      spawner->RemoveBot(*enemy);
    } else {
      spawner->BotsDead(*enemy);
    }
  }
  scene().Remove(enemy->gameObject());
}

void BaseManager::TakeDamage(int damage) {
  if (Dead) return;
  realHP += damage;
  if (regenEnable && !activeRegen) {
    activeRegen = true;
    StartRoutine(Regeneration());
  }
  if (realHP >= maxHP) {
    if (spawner) spawner->SetActive(false);
    Dead = true;
    realHP = maxHP;
    BattleEvents::Of(scene()).keepFell.Publish();
  }
  Redraw();
}

int BaseManager::RegenerationLeft() const {
  const int tick = std::max(renegValue, 0);
  if (!regenerationPerRun) return tick;
  const double bound = std::floor(static_cast<double>(maxHP) * static_cast<double>(*regenerationPerRun));
  return static_cast<int>(std::clamp(bound - static_cast<double>(healed), 0.0, static_cast<double>(tick)));
}

void BaseManager::Redraw() {
  if (zombie) zombie->Text(NumberText::Int(realHP) + "/" + NumberText::Int(maxHP));
  if (HPBar) HPBar->FillAmount(static_cast<float>(maxHP - realHP) / static_cast<float>(maxHP));
}

Routine BaseManager::Regeneration() {
  for (;;) {
    co_await Wait{Seconds{renegTime}};
    const int heal = std::min(renegValue, RegenerationLeft());
    if (heal <= 0 && renegValue > 0) {
      activeRegen = false;  // the run's share is spent; a later damage tries again
      co_return;
    }
    const int before = realHP;
    realHP -= heal;
    healed += before - std::max(realHP, 0);
    Redraw();
    if (realHP <= 0) {
      realHP = 0;
      activeRegen = false;
      Redraw();
      co_return;
    }
  }
}

}  // namespace ck
