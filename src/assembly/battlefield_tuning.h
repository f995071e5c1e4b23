#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "assembly/tuning_file.h"
#include "platform/base/color.h"

namespace ck {

// The enemies, their waves and the ground they walk on: enemies.json, waves.json and
// battlefield.json.

struct EnemyTuning {
  std::string name;
  float health = 0;
  float speed = 0;  // units per second toward the base
  int reward = 0;   // coins before the loot-coin factor
  float experience = 0;
  float armour = 0;     // per cent of an arrow's damage its armour stops
  int arrowModels = 0;  // arrow models shown one per body hit
  float height = 1.8f;  // the body's height; the head sits on top
  float build = 1.0f;   // how stout its figure is drawn: limbs and shoulders scale by it
  bool mineAnim = false;
  bool lightningBoltAnim = false;
  Color color;  // of its figure in the window; without one, a colour picked by its name
};

struct GroupEntryTuning {
  std::string enemy;  // an EnemyTuning name
  int count = 0;
};

struct GroupTuning {
  float time = 0;  // seconds over which the group's enemies are spread
  std::vector<GroupEntryTuning> bots;
};

struct WaveTuning {
  std::vector<GroupTuning> groups;
};

struct VolumeTuning {
  glm::vec3 position{0.0f};
  glm::vec3 size{1.0f};
};

// A turret on the keep: its kind ("crossbow" or "machineGun"), where it stands and the
// first wave at which it is active.
struct TurretPlacementTuning {
  std::string kind;
  glm::vec3 position{0.0f};
  int fromWave = 0;
};

// Waves past the table's last entry: their enemies' health grows by `healthGrowth` a wave,
// compounded, and each group's seconds are scaled by a factor drawn in [spacingMin, spacingMax].
struct EndlessWavesTuning {
  float healthGrowth = 1.0f;
  float spacingMin = 1.0f;
  float spacingMax = 1.0f;
};

struct BattlefieldTuning {
  std::vector<glm::vec3> road1;  // spawn points; the first gives the line across the road
  std::vector<glm::vec3> road2;
  float roadWidth = 3;  // each road runs through the middle of its spawn points up to roadEnd (x)
  float roadEnd = 0;
  float spawnYaw = 90;  // enemies face +x, toward the base
  VolumeTuning base;    // the base's trigger volume
  std::vector<VolumeTuning> deadZones;
  std::vector<TurretPlacementTuning> turrets;
  EndlessWavesTuning endless;
  // The mean enemy health at which the automatic attacks deal their cards' damage; tougher
  // waves scale it up. 0: never scaled.
  float attackReferenceHealth = 0;
  // The most the keep's regeneration gives back in one run, as a share of its maximum.
  std::optional<float> regenerationPerRun;
};

std::vector<EnemyTuning> ReadEnemies(const TuningFile& file);
// Every group names enemies of `enemies`.
std::vector<WaveTuning> ReadWaves(const TuningFile& file, const std::vector<EnemyTuning>& enemies);
BattlefieldTuning ReadBattlefield(const TuningFile& file);

}  // namespace ck
