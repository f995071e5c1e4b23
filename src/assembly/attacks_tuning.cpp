/*
 * Reads the attacks' tuning file into an AttacksTuning, one small reader for each section. Each
 * reader picks values by key and passes the range a number has to keep, with words that name its
 * unit. ReadAttacks is the entry point and hands each reader its section, except that the crossbow
 * turret's reader takes the whole file. The assembly later uses these values without checking them
 * again.
 */
#include "assembly/attacks_tuning.h"

#include "assembly/animations_tuning.h"
#include "assembly/tuning_limits.h"
#include "cards/upgrades_cards.h"

namespace ck {

namespace {

using TuningLimits::kBattlefield;
using TuningLimits::kSize;

// The lower and upper bounds are equal, so the list must have exactly one entry per card level.
constexpr IntRange kLevels{UpgradesCards::CountUpgrades, UpgradesCards::CountUpgrades,
                           "thicknesses, one per card level"};
// Shared by the ball, the turret's arrow and the gun's shot. The minimum is above zero, so none of
// them can stand still.
constexpr FloatRange kSpeed{0.1f, 200.0f, "units per second"};
constexpr FloatRange kTurn{1.0f, 36000.0f, "degrees per second"};
// In seconds between shots, this runs from 60 at the minimum to 0.01 at 6000; leaving out zero
// keeps that interval finite.
constexpr FloatRange kRate{1.0f, 6000.0f, "shots per minute"};
constexpr FloatRange kEffectSeconds{0.05f, 60.0f, "seconds the electric effect shows"};
constexpr FloatRange kScale{0.05f, 20.0f, "a thickness factor"};

LightningTuning ReadLightning(const TuningNode& node) {
  LightningTuning lightning;
  lightning.boltSize = node["boltSize"].Vec3(kSize);
  lightning.boltColor = node["boltColor"].Rgba();
  lightning.effectSeconds = node["effectSeconds"].Float(kEffectSeconds);
  lightning.effectColor = node["effectColor"].Rgba();
  return lightning;
}

BallTuning ReadBall(const TuningNode& node) {
  BallTuning ball;
  ball.releasePoint = node["releasePoint"].Vec3(kBattlefield);
  ball.speed = node["speed"].Float(kSpeed);
  // A radius, which MakeBallLightning doubles for the glow's size.
  ball.radius = node["radius"].Float(kSize);
  ball.color = node["color"].Rgba();
  return ball;
}

MineTuning ReadMine(const TuningNode& node) {
  MineTuning mine;
  mine.corner1 = node["corner1"].Vec3(kBattlefield);
  mine.corner2 = node["corner2"].Vec3(kBattlefield);
  mine.size = node["size"].Vec3(kSize);
  mine.color = node["color"].Rgba();
  mine.explosionColor = node["explosionColor"].Rgba();
  return mine;
}

LogTuning ReadLog(const TuningNode& node) {
  LogTuning log;
  // Exactly three, which also keeps the index in the loop below within the start points that
  // MakeLogs reads.
  const std::vector<TuningNode> starts = node["starts"].Items(IntRange{3, 3, "start points"});
  for (std::size_t i = 0; i < starts.size(); ++i) log.starts[i] = starts[i].Vec3(kBattlefield);
  // File order is kept, so an entry's place in the list stands for its card level.
  for (const TuningNode& scale : node["scales"].Items(kLevels)) log.scales.push_back(scale.Float(kScale));
  log.length = node["length"].Float(kSize);
  log.radius = node["radius"].Float(kSize);
  log.color = node["color"].Rgba();
  return log;
}

// Takes the file rather than a node because ReadController looks up its role in the file.
CrossbowTurretTuning ReadCrossbowTurret(const TuningFile& file) {
  const TuningNode node = file.Root()["crossbowTurret"];
  CrossbowTurretTuning turret;
  turret.turnSpeed = node["turnSpeed"].Float(kTurn);
  turret.arrowDamage = node["arrowDamage"].Float(FloatRange{0.0f, 1e6f, "damage"});
  turret.arrowSpeed = node["arrowSpeed"].Float(kSpeed);
  turret.color = node["color"].Rgba();
  // The controller must have a "Shoot" state. The "Shot" event that MakeCrossbowTurret binds is a
  // different name, inside the animation.
  turret.animation = ReadController(file, "crossbowTurretAnimation", {"Shoot"});
  return turret;
}

GunTurretTuning ReadGunTurret(const TuningNode& node) {
  GunTurretTuning turret;
  turret.turnSpeed = node["turnSpeed"].Float(kTurn);
  turret.shotsPerMinute = node["shotsPerMinute"].Float(kRate);
  turret.damage = node["damage"].Float(FloatRange{0.0f, 1e6f, "damage"});
  turret.projectileSpeed = node["projectileSpeed"].Float(kSpeed);
  turret.color = node["color"].Rgba();
  return turret;
}

}  // namespace

AttacksTuning ReadAttacks(const TuningFile& file) {
  const TuningNode root = file.Root();
  AttacksTuning attacks;
  attacks.lightning = ReadLightning(root["lightning"]);
  attacks.ball = ReadBall(root["ballLightning"]);
  attacks.mine = ReadMine(root["mines"]);
  attacks.log = ReadLog(root["logs"]);
  attacks.crossbowTurret = ReadCrossbowTurret(file);
  attacks.gunTurret = ReadGunTurret(root["gunTurret"]);
  return attacks;
}

}  // namespace ck
