#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/scene_event.h"
#include "platform/core/scene_system.h"

namespace ck {

class Scene;
class Sticman;

// An enemy's death: who died and what dealt the killing blow (a weapon name of the run
// tally; empty for a blow that names none).
struct EnemyKilled {
  Sticman& enemy;
  std::string_view weapon;
};

// The listeners of one battle event: a list per listener, heard in the order of the
// enumeration `Listener`, so the order is the one written there whichever builder wires
// its listener first.
template <class Listener, class... Args>
class BattleEvent {
 public:
  SceneEventOf<Args...>& operator[](Listener listener) { return lists_[static_cast<std::size_t>(listener)]; }
  void Publish(Args... args) const {
    for (const SceneEventOf<Args...>& list : lists_) list.Invoke(args...);
  }

 private:
  std::array<SceneEventOf<Args...>, static_cast<std::size_t>(Listener::Count)> lists_;
};

// What happens in the battle, for the game folders that stand above it: the enemies
// publish their deaths, the base the arrivals and its fall, the spawner its win and the
// groups that may bring a bonus sphere. Whatever listens is connected by the scene's
// builders; each enumeration below lists its event's listeners in the order they hear it.
class BattleEvents : public SceneSystem {
 public:
  // The experience before the coins, as a death has always granted them.
  enum class Killed { Experience, HitMarker, Coins, RunTally, Count };
  enum class Arrived { KeepVoice, Count };
  // The end screen is shown last: its Win and Fail report, and the HUD is gone by then.
  // The crossbow lowers its scope and stops its auto fire with the run.
  enum class Won { EndSummary, Hud, Crossbow, KeepVoice, EndScreen, Count };
  enum class Fell { EndSummary, Hud, Crossbow, KeepVoice, EndScreen, Count };
  enum class SphereGroup { BonusSpheres, Count };

  explicit BattleEvents(Scene& /*scene*/) {}

  static BattleEvents& Of(Scene& scene);

  BattleEvent<Killed, const EnemyKilled&> enemyKilled;  // after the enemy left the wave
  BattleEvent<Arrived, Sticman&> enemyArrived;          // before the base takes the hit
  BattleEvent<Won> waveWon;                             // the spawner has stopped
  BattleEvent<Fell> keepFell;                           // the spawner has stopped
  BattleEvent<SphereGroup> sphereGroup;                 // every second group, before its first enemy
};

}  // namespace ck
