#include "assembly/battlefield_tuning.h"

#include <set>

#include "assembly/tuning_error.h"

namespace ck {

namespace {

EnemyTuning ReadEnemy(const TuningNode& node) {
  EnemyTuning enemy;
  enemy.name = node["name"].String();
  enemy.health = node["health"].FloatAtLeast(0.001f);
  enemy.speed = node["speed"].FloatAtLeast(0.0f);
  enemy.reward = node["reward"].IntAtLeast(0);
  enemy.experience = node["experience"].FloatAtLeast(0.0f);
  enemy.arrowModels = node["arrowModels"].IntAtLeast(0);
  enemy.height = node["height"].FloatAtLeast(0.2f);
  enemy.mineAnim = node.Bool("mineAnim", false);
  enemy.lightningBoltAnim = node.Bool("lightningBoltAnim", false);
  return enemy;
}

GroupTuning ReadGroup(const TuningNode& node, const std::set<std::string>& enemyNames) {
  GroupTuning group;
  group.time = node["time"].FloatAtLeast(0.0f);
  for (const TuningNode& entry : node["bots"].Items()) {
    const TuningNode enemy = entry["enemy"];
    if (!enemyNames.count(enemy.String())) {
      throw TuningError(enemy.File() + ": " + enemy.Path() +
                        ": expected the name of an enemy in enemies.json, found \"" + enemy.String() + "\"");
    }
    group.bots.push_back({enemy.String(), entry["count"].IntAtLeast(0)});
  }
  return group;
}

std::vector<glm::vec3> ReadPoints(const TuningNode& node) {
  std::vector<glm::vec3> points;
  for (const TuningNode& point : node.Items()) points.push_back(point.Vec3());
  return points;
}

VolumeTuning ReadVolume(const TuningNode& node) {
  VolumeTuning volume{node["position"].Vec3(), node["size"].Vec3()};
  if (volume.size.x <= 0 || volume.size.y <= 0 || volume.size.z <= 0) node["size"].Fail("three sizes above 0");
  return volume;
}

}  // namespace

std::vector<EnemyTuning> ReadEnemies(const TuningFile& file) {
  std::vector<EnemyTuning> enemies;
  std::set<std::string> names;
  for (const TuningNode& node : file.Root()["enemies"].Items()) {
    EnemyTuning enemy = ReadEnemy(node);
    if (!names.insert(enemy.name).second) node["name"].Fail("a name not used by another enemy");
    enemies.push_back(std::move(enemy));
  }
  return enemies;
}

std::vector<WaveTuning> ReadWaves(const TuningFile& file, const std::vector<EnemyTuning>& enemies) {
  std::set<std::string> names;
  for (const auto& enemy : enemies) names.insert(enemy.name);
  std::vector<WaveTuning> waves;
  for (const TuningNode& waveNode : file.Root()["waves"].Items()) {
    WaveTuning wave;
    for (const TuningNode& groupNode : waveNode["groups"].Items()) wave.groups.push_back(ReadGroup(groupNode, names));
    waves.push_back(std::move(wave));
  }
  return waves;
}

BattlefieldTuning ReadBattlefield(const TuningFile& file) {
  const TuningNode root = file.Root();
  BattlefieldTuning battlefield;
  battlefield.road1 = ReadPoints(root["roads"]["road1"]);
  battlefield.road2 = ReadPoints(root["roads"]["road2"]);
  battlefield.spawnYaw = root["spawnYaw"].Float();
  battlefield.base = ReadVolume(root["base"]);
  for (const TuningNode& zone : root["deadZones"].Items(true)) battlefield.deadZones.push_back(ReadVolume(zone));
  return battlefield;
}

}  // namespace ck
