/*
 * Reads the enemies, the waves and the battlefield from tuning files into plain structs, checking
 * them on the way. Each number is read with a range whose text says what was expected, so limits
 * and messages stay together. Checks that span several values come after the single reads: unique
 * names, wave totals, and whether the enemies' walk leads to the base. Waves name enemies, so
 * ReadEnemies has to run first and its result is passed to ReadWaves.
 */
#include "assembly/battlefield_tuning.h"

#include <set>
#include <string>
#include <utility>

#include "assembly/tuning_error.h"
#include "assembly/tuning_limits.h"
#include "platform/base/one_line_text.h"

namespace ck {

namespace {

using TuningLimits::kBattlefield;

// The lower limit is just above 0, so no enemy can start without health.
constexpr FloatRange kHealth{0.001f, 1e6f, "hit points"};
// 0 would never arrive; above this no arrow meets it between two physics steps.
constexpr FloatRange kSpeed{0.1f, 50.0f, "units per second toward the base"};
constexpr IntRange kReward{0, 1000000, "coins per kill"};
constexpr FloatRange kExperience{0.0f, 1e6f, "experience per kill"};
// Each is a model copied into every enemy of the kind.
constexpr FloatRange kArmour{0.0f, 90.0f, "per cent of an arrow's damage the armour stops, at most 90"};
constexpr IntRange kArrowModels{0, 32, "arrow models shown in the body, one per hit"};
constexpr FloatRange kHeight{0.2f, 20.0f, "the body's height in units"};
constexpr FloatRange kBuild{0.5f, 3.0f, "how stout the figure is drawn, 1 for an ordinary build"};
constexpr FloatRange kGroupTime{0.0f, 3600.0f, "seconds over which the group's enemies are spread"};
// An entry may be 0, since ReadWaves only asks that the whole wave has at least one enemy.
constexpr IntRange kGroupCount{0, 1000, "enemies of the kind in the group"};
constexpr int kMaxWaveEnemies = 5000;  // bodies in one wave; the physics step grows with them
constexpr IntRange kEnemyKinds{1, 100, "enemy kinds"};
constexpr IntRange kWaves{1, 10000, "waves"};
constexpr IntRange kGroups{1, 100, "groups in a wave"};
constexpr IntRange kEntries{1, 100, "entries in a group"};
constexpr IntRange kRoadPoints{1, 100, "spawn points of a road"};
constexpr IntRange kDeadZones{0, 16, "dead zones"};
constexpr FloatRange kYaw{-360.0f, 360.0f, "degrees about the vertical"};
constexpr FloatRange kRoadEnd{kBattlefield.minimum.x, kBattlefield.maximum.x, "the x where the roads reach the keep"};

EnemyTuning ReadEnemy(const TuningNode& node) {
  EnemyTuning enemy;
  enemy.name = node["name"].String();
  enemy.health = node["health"].Float(kHealth);
  enemy.speed = node["speed"].Float(kSpeed);
  enemy.reward = node["reward"].Int(kReward);
  enemy.experience = node["experience"].Float(kExperience);
  // Fields guarded by Has are optional and keep the default of EnemyTuning when left out.
  if (node.Has("armour")) enemy.armour = node["armour"].Float(kArmour);
  enemy.arrowModels = node["arrowModels"].Int(kArrowModels);
  enemy.height = node["height"].Float(kHeight);
  if (node.Has("build")) enemy.build = node["build"].Float(kBuild);
  enemy.mineAnim = node.Bool("mineAnim", false);
  enemy.lightningBoltAnim = node.Bool("lightningBoltAnim", false);
  // The fallback colour comes from the name, so the name has to be read before this line.
  enemy.color = node.Has("color") ? node["color"].Rgba() : Color::Distinct(enemy.name);
  return enemy;
}

GroupTuning ReadGroup(const TuningNode& node, const std::set<std::string>& enemyNames) {
  GroupTuning group;
  group.time = node["time"].Float(kGroupTime);
  for (const TuningNode& entry : node["bots"].Items(kEntries)) {
    const TuningNode enemy = entry["enemy"];
    // Caught here, the message points at the very entry. Let through, the name would find no
    // template when the spawner is built and leave an empty reference in the wave.
    if (!enemyNames.count(enemy.String()))
      enemy.Fail("the name of an enemy in enemies.json", OneLineText::Quoted(enemy.String()));
    group.bots.push_back({enemy.String(), entry["count"].Int(kGroupCount)});
  }
  return group;
}

// The lower limit of one point is what lets CheckWalks take the first point without looking.
std::vector<glm::vec3> ReadPoints(const TuningNode& node) {
  std::vector<glm::vec3> points;
  for (const TuningNode& point : node.Items(kRoadPoints)) points.push_back(point.Vec3(kBattlefield));
  return points;
}

// The position is the centre of the volume, not a corner: BoxOf measures half the size to each
// side of it.
VolumeTuning ReadVolume(const TuningNode& node) {
  return VolumeTuning{node["position"].Vec3(kBattlefield), node["size"].Vec3(TuningLimits::kSize)};
}

constexpr FloatRange kHealthGrowth{1.0f, 4.0f, "how much tougher each endless wave is, 1 for no growth"};
constexpr FloatRange kSpacing{0.1f, 10.0f, "a factor on a group's seconds"};
constexpr FloatRange kReferenceHealth{0.0f, 1e6f, "hit points, 0 for attacks that never scale"};

EndlessWavesTuning ReadEndless(const TuningNode& node) {
  EndlessWavesTuning endless;
  endless.healthGrowth = node["healthGrowth"].Float(kHealthGrowth);
  const glm::vec2 spacing = node["spacing"].Vec2(kSpacing);
  // Equal values are accepted and give a fixed factor. [0.8, 1.2] passes and [1.2, 0.8] fails.
  if (spacing.y < spacing.x) node["spacing"].Fail("[lowest, highest] with the lowest first");
  endless.spacingMin = spacing.x;
  endless.spacingMax = spacing.y;
  return endless;
}

constexpr FloatRange kRegenerationPerRun{0.0f, 100.0f, "a share of the keep's maximum, 1 for all of it"};

constexpr IntRange kTurrets{0, 16, "turrets"};
constexpr IntRange kFromWave{0, 1000000, "the first wave at which the turret is active"};

TurretPlacementTuning ReadTurret(const TuningNode& node) {
  TurretPlacementTuning turret;
  const TuningNode kind = node["kind"];
  turret.kind = kind.String();
  // The kind stays a string in the struct, so a new kind of turret must be admitted here before
  // any tuning can use it.
  if (turret.kind != "crossbow" && turret.kind != "machineGun")
    kind.Fail("\"crossbow\" or \"machineGun\"", OneLineText::Quoted(turret.kind));
  turret.position = node["position"].Vec3(kBattlefield);
  turret.fromWave = node["fromWave"].Int(kFromWave);
  return turret;
}

// An axis-aligned box given by its lowest and highest corners.
struct Box {
  glm::vec3 low;
  glm::vec3 high;
};

// For a position of (0, 1, 0) and a size of (2, 4, 10) the corners are (-1, -1, -5) and (1, 3, 5).
Box BoxOf(const VolumeTuning& volume) {
  return {volume.position - volume.size / 2.0f, volume.position + volume.size / 2.0f};
}

// Whether an enemy on the line through `start`, at depth z, is inside the box somewhere
// between x = fromX and x = toX (its body stands about a unit above its feet).
bool CrossesWalk(const Box& box, glm::vec3 start, float z, float fromX, float toX) {
  // Edges count as inside. In height the enemy fills start.y to start.y + 1, so with feet at 0 a
  // box whose underside is at 1.5 is walked under and does not count, while one at 0.8 does.
  return box.low.x <= toX && box.high.x >= fromX && z >= box.low.z && z <= box.high.z && start.y <= box.high.y &&
         start.y + 1.0f >= box.low.y;
}

// Enemies walk along +x from the line through a road's first point. A base that does not
// stand across that walk is never reached, and a dead zone across it takes enemies away
// unreported: either way the wave never ends.
void CheckWalks(const TuningNode& root, const BattlefieldTuning& battlefield) {
  const Box base = BoxOf(battlefield.base);
  const std::pair<const char*, const std::vector<glm::vec3>*> roads[] = {{"road1", &battlefield.road1},
                                                                         {"road2", &battlefield.road2}};
  for (const auto& [name, points] : roads) {
    // Gives x and height for the whole road; the other points add only their z. Moving a later
    // point along x therefore changes nothing in this check.
    const glm::vec3 start = points->front();
    for (std::size_t i = 0; i < points->size(); ++i) {
      const float z = (*points)[i].z;
      const std::string point = std::string(name) + " point " + std::to_string(i);
      // The first test refuses a base that begins level with the spawn line or behind it. The
      // second leaves the walk open-ended, with 1e9 as "however far". For a base covering z from
      // -5 to 5, a point at z = 6 fails because its enemies pass beside it.
      if (start.x >= base.low.x || !CrossesWalk(base, start, z, start.x, start.x + 1e9f)) {
        root["base"].Fail(std::string("a base volume across ") + name + ", ahead of its spawn line",
                          "one that " + point + " walks past");
      }
      for (std::size_t k = 0; k < battlefield.deadZones.size(); ++k) {
        // Only the stretch before the base's near face counts. With a spawn line at x = -60 and
        // that face at -1, a zone from -30 to -28 on the same z is refused, while one from 3 to 5
        // is accepted because it lies past the face.
        if (CrossesWalk(BoxOf(battlefield.deadZones[k]), start, z, start.x, base.low.x)) {
          // The node is fetched again so the message names the zone at fault; index k fits because
          // ReadBattlefield stored the zones in the file's order.
          root["deadZones"].Items(kDeadZones)[k].Fail("a dead zone off the walk from the roads to the base",
                                                      "one in the way of " + point);
        }
      }
    }
  }
}

}  // namespace

std::vector<EnemyTuning> ReadEnemies(const TuningFile& file) {
  std::vector<EnemyTuning> enemies;
  std::set<std::string> names;
  for (const TuningNode& node : file.Root()["enemies"].Items(kEnemyKinds)) {
    EnemyTuning enemy = ReadEnemy(node);
    // insert reports false for a name already present. Names must be unique because templates are
    // found by the first match, so a second enemy of the same name would never be spawned. The
    // name is copied into the set before the enemy is moved away.
    if (!names.insert(enemy.name).second) node["name"].Fail("a name not used by another enemy");
    enemies.push_back(std::move(enemy));
  }
  return enemies;
}

std::vector<WaveTuning> ReadWaves(const TuningFile& file, const std::vector<EnemyTuning>& enemies) {
  std::set<std::string> names;
  for (const auto& enemy : enemies) names.insert(enemy.name);
  std::vector<WaveTuning> waves;
  for (const TuningNode& waveNode : file.Root()["waves"].Items(kWaves)) {
    WaveTuning wave;
    // Counts across all groups of the wave. The ranges allow at most 100 * 100 * 1000 =
    // 10,000,000, which an int holds easily.
    int total = 0;
    for (const TuningNode& groupNode : waveNode["groups"].Items(kGroups)) {
      wave.groups.push_back(ReadGroup(groupNode, names));
      for (const GroupEntryTuning& entry : wave.groups.back().bots) total += entry.count;
    }
    // An empty wave would be won before it starts, or never.
    if (total < 1) waveNode["groups"].Fail("a wave with at least one enemy", "none");
    // The limits on single entries do not ensure this: six entries of 1000 are each allowed, yet
    // their 6000 enemies are too many.
    if (total > kMaxWaveEnemies)
      waveNode["groups"].Fail("a wave of at most " + std::to_string(kMaxWaveEnemies) + " enemies",
                              std::to_string(total));
    waves.push_back(std::move(wave));
  }
  return waves;
}

BattlefieldTuning ReadBattlefield(const TuningFile& file) {
  const TuningNode root = file.Root();
  BattlefieldTuning battlefield;
  const TuningNode roads = root["roads"];
  battlefield.road1 = ReadPoints(roads["road1"]);
  battlefield.road2 = ReadPoints(roads["road2"]);
  if (roads.Has("width")) battlefield.roadWidth = roads["width"].Float(TuningLimits::kSize);
  if (roads.Has("end")) battlefield.roadEnd = roads["end"].Float(kRoadEnd);
  battlefield.spawnYaw = root["spawnYaw"].Float(kYaw);
  battlefield.base = ReadVolume(root["base"]);
  for (const TuningNode& zone : root["deadZones"].Items(kDeadZones)) battlefield.deadZones.push_back(ReadVolume(zone));
  // Needs the roads, the base and the dead zones, so it comes after all three are read. The
  // turrets take no part in it.
  CheckWalks(root, battlefield);
  if (root.Has("turrets")) {
    for (const TuningNode& node : root["turrets"].Items(kTurrets)) battlefield.turrets.push_back(ReadTurret(node));
  }
  // This and the settings below are optional, and a file without them keeps the defaults of
  // BattlefieldTuning.
  if (root.Has("endlessWaves")) battlefield.endless = ReadEndless(root["endlessWaves"]);
  if (root.Has("attackReferenceHealth"))
    battlefield.attackReferenceHealth = root["attackReferenceHealth"].Float(kReferenceHealth);
  if (root.Has("regenerationPerRun"))
    battlefield.regenerationPerRun = root["regenerationPerRun"].Float(kRegenerationPerRun);
  return battlefield;
}

}  // namespace ck
