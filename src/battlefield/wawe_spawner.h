#pragma once

#include <vector>

#include "battlefield/wawe_main.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace ck {

class Animator;
class GameObject;
class Label;
class Sticman;
class Transform;

// Waves past the end of the table: each is the last entry remixed from its own number
// (other kinds, the same hit points per second, groups spaced wider or closer), and its
// enemies are tougher by `healthGrowth` for every wave past the table, compounded.
struct EndlessWawes {
  float healthGrowth = 1.0f;
  float spacingMin = 1.0f;  // a group's seconds are scaled by a factor drawn in this range
  float spacingMax = 1.0f;
};

// Runs one wave: places each group's enemies on the two roads over the group's time,
// keeps the living ones in `bots` and declares the wave won once its last enemy is placed
// and that list is empty; a fallen keep (SetActive(false)) ends the wave unwon. The
// win and every second group (a bonus sphere may come) are battle events (BattleEvents).
class WaweSpawner : public Behaviour<WaweSpawner> {
 public:
  std::vector<WaweMain> waweMains;  // the wave table; index = wave number
  std::vector<Ref<Transform>> _roads1;
  std::vector<Ref<Transform>> _roads2;
  std::vector<Ref<Sticman>> bots;  // living enemies in spawn order
  // The difficulty clock: game time since the wave started, plus, past the end of the
  // table, what makes the enemies' health compound by the endless growth. Enemies read it
  // when they start.
  float timeWawe = 0.0f;
  bool Active = false;  // a wave is running
  Ref<Label> wawenum;
  Ref<Animator> animatorHit;
  Ref<GameObject> tutorialManager;  // the tutorial's object, hidden once wave 0 is won
  EndlessWawes endless;
  // The automatic attacks hit harder as the wave's enemies grow tougher: by the wave's mean
  // enemy health (the clock's toughness counted) over this one; 0 leaves them as they are.
  float attackReferenceHealth = 0.0f;

  int NumberWawe() const { return _numberWawe; }
  // Stores the wave number and writes it to the preference store.
  void NumberWawe(int number);

  void StartWawe();
  // Stops the spawn routine whatever the value; the base passes false when it falls.
  void SetActive(bool active);
  void BotListClear();
  // An enemy died or arrived: it leaves the list, and an empty list wins a running wave
  // whose enemies are all placed.
  void BotsDead(Sticman& bot);
  // What an automatic attack's damage is multiplied by in this wave: at least 1.
  float AttackDamageScale() const;
  // An enemy leaves the list without the win test: the arrival that made the base fall.
  void RemoveBot(Sticman& bot);

  void Start() override;
  void Update() override;

 private:
  Routine SpawnRoutine();
  void SpawnBot(std::vector<Ref<Sticman>>& pool);
  void PrepareEnemies();
  void PrepareGroup(const Wawe& group);
  static int Placed(const Wawe& group, const Ref<Sticman>& kind);
  void Prepare(const Ref<Sticman>& kind, int count);
  // Wins the wave when it runs, every enemy is placed and none is left alive.
  void WinIfOver();
  // The enemies the groups from `group` on hold.
  int EnemiesFrom(std::size_t group) const;
  // The table entry that wave NumberWawe plays, or its endless remix past the table.
  const WaweMain& CurrentWawe() const;
  int WavesPastTable() const;
  // The last entry remixed for a wave past the table, from the wave's number alone.
  WaweMain EndlessWawe(int wave) const;
  static std::vector<float> RemixShares(const std::vector<Bots>& kinds, const Wawe& group,
                                        const std::vector<float>& weights);
  float MeanHealth(const WaweMain& entry) const;

  int _numberWawe = 0;
  RoutineHandle _spawnRoutine;
  bool _clockRunning = false;  // the clock starts once the first half second is over
  bool _allPlaced = false;     // the spawn routine has placed the wave's last enemy
  bool _pastTableLogged = false;
  WaweMain _endlessWawe;                 // the wave being played, when it is past the table
  float _meanHealth = 0.0f;              // of the enemies the wave places, before the clock
  std::vector<Ref<Sticman>> _groupLeft;  // the group's enemies still to place, kept from group to group
};

}  // namespace ck
