#include "assembly/tuning_loader.h"

#include <set>

#include "assembly/tuning_error.h"
#include "assembly/tuning_node.h"

namespace ck {

namespace {

struct TuningFile {
  nlohmann::json json;
  std::string name;
  TuningNode Root() const { return TuningNode(json, name, ""); }
};

TuningFile Open(const std::filesystem::path& folder, const char* name) {
  return TuningFile{TuningNode::Load(folder / name), (folder / name).string()};
}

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

QuickItemTuning ReadQuickItem(const TuningNode& node) {
  QuickItemTuning item;
  item.key = node["key"].String();
  if (item.key.empty()) node["key"].Fail("a non-empty preference key");
  for (const TuningNode& level : node["levels"].Items()) {
    item.levels.emplace_back(level["price"].IntAtLeast(0), level["value"].Float());
  }
  return item;
}

QuickItemsTuning ReadQuickItems(const TuningFile& file) {
  const TuningNode root = file.Root();
  QuickItemsTuning items{ReadQuickItem(root["damage"]), ReadQuickItem(root["health"]), ReadQuickItem(root["speed"]),
                         ReadQuickItem(root["lootCoins"])};
  const std::set<std::string> keys{items.damage.key, items.health.key, items.speed.key, items.lootCoins.key};
  if (keys.size() != 4) root["lootCoins"]["key"].Fail("a key that no other quick item uses");
  return items;
}

std::shared_ptr<const AnimatorController> ReadController(const TuningFile& file, const char* role,
                                                         std::initializer_list<const char*> requiredStates) {
  const TuningNode node = file.Root()[role];
  try {
    auto controller = std::make_shared<AnimatorController>(
        AnimatorController::FromJson(file.json.at(role), file.name + ": /" + role));
    for (const char* state : requiredStates) {
      if (controller->FindState(state) < 0) node["states"].Fail(std::string("a state named \"") + state + "\"");
    }
    return controller;
  } catch (const std::invalid_argument& e) {
    throw TuningError(e.what());
  }
}

AnimationsTuning ReadAnimations(const TuningFile& file) {
  return {ReadController(file, "enemy", {"Dead"}), ReadController(file, "hitMarker", {}),
          ReadController(file, "endScreen", {"Win", "Fail"})};
}

}  // namespace

Tuning TuningLoader::Load(const std::filesystem::path& folder) {
  Tuning tuning;
  tuning.enemies = ReadEnemies(Open(folder, "enemies.json"));
  tuning.waves = ReadWaves(Open(folder, "waves.json"), tuning.enemies);
  tuning.battlefield = ReadBattlefield(Open(folder, "battlefield.json"));
  tuning.quickItems = ReadQuickItems(Open(folder, "quick_items.json"));
  tuning.animations = ReadAnimations(Open(folder, "animations.json"));
  return tuning;
}

std::filesystem::path TuningLoader::DefaultFolder() {
#ifdef CK_ASSET_DIR
  return std::filesystem::path(CK_ASSET_DIR) / "tuning";
#else
  return "assets/tuning";
#endif
}

}  // namespace ck
