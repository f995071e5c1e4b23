#pragma once

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace ck {

class Image;
class Label;
class WaweSpawner;

// The base the player defends: each enemy that reaches its volume costs one hit point and
// leaves the wave; when the damage reaches the maximum the base falls and the run is lost.
// An arrival and the fall are battle events (BattleEvents).
class BaseManager : public Behaviour<BaseManager> {
 public:
  int maxHP = 1;
  int realHP = 0;  // damage taken, within [0, maxHP]
  Ref<Label> zombie;
  Ref<Image> HPBar;
  int renegValue = 0;  // hit points healed per regeneration tick
  float renegTime = 0.0f;
  bool regenEnable = false;
  bool activeRegen = false;
  bool Dead = false;
  int healed = 0;  // hit points regeneration gave back since the last Reset
  // The most regeneration gives back in one run, as a share of the maximum, so the keep can
  // still fall to a wave that outlasts it; none set: no bound.
  std::optional<float> regenerationPerRun;
  Ref<WaweSpawner> spawner;  // found in the scene at start when not set
  // Written by the shop: the quick health item's hit points (none without the item) and
  // the base track's extra hit points on top of them (none without the track).
  std::optional<float> _healthItemHP;
  std::optional<int> _shopBonusHP;

  // Stands the base up again at its upgraded maximum.
  void Reset();
  void SetMaxHP(int hp);
  // `value` per cent of the current maximum is healed every `time` seconds from the next damage on.
  void RengenEnable(float time, float value);
  void SetAudioVolume(float volume);

  // The health item's hit points plus the shop track's: the one rule every writer of the
  // maximum follows, so the order of start-up and purchases does not matter.
  int UpgradedMaxHP() const;
  // The maximum stays at least 1, so the fill bar always has a meaning.
  static int PositiveMaxHP(float value);

  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void TakeDamage(int damage);
  void Redraw();
  Routine Regeneration();
  // What regeneration may still give back in this run, at most one tick's worth.
  int RegenerationLeft() const;
};

}  // namespace ck
