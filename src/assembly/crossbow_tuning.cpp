/*
 * Turns the crossbow's tuning file into one CrossbowTuning, checking the values as it reads them
 * so that a bad one is reported against its own node. Single numbers are read against the ranges
 * declared at the top. The small readers then check what a range cannot: how values relate to each
 * other, and whether an animation has the names the game code looks up. ReadCrossbow drives them
 * all and is the way in from outside.
 */
#include "assembly/crossbow_tuning.h"

#include <string>

#include "assembly/animations_tuning.h"
#include "assembly/tuning_limits.h"

namespace ck {

namespace {

using TuningLimits::kBattlefield;
using TuningLimits::kSize;

constexpr FloatRange kYaw{-180.0f, 180.0f, "degrees either side of straight ahead"};
constexpr FloatRange kPitch{-90.0f, 90.0f, "degrees below or above the level"};
constexpr FloatRange kSpawnAhead{0.0f, 20.0f, "units ahead of the crossbow where an arrow starts"};
// The ends stay clear of 0 and 180 degrees, where a perspective view has no usable height: the
// tangent of half the angle is 0 at one and unbounded at the other.
constexpr FloatRange kFieldOfView{1.0f, 179.0f, "degrees of the view's height"};
constexpr FloatRange kMinWidthFieldOfView{0.0f, 179.0f, "degrees of the view's width, 0 for no minimum"};
constexpr FloatRange kSensitivity{0.0f, 100.0f, "how fast a drag turns the crossbow"};
constexpr FloatRange kDamage{0.0f, 1e6f, "damage"};
constexpr FloatRange kSpeed{1.0f, 1000.0f, "units per second"};
constexpr FloatRange kGravity{-1000.0f, 1000.0f, "units per second squared, negative downward"};
// The lower end is above zero because a body's acceleration is force divided by mass.
constexpr FloatRange kMass{0.001f, 1000.0f, "a body's mass"};
// Chances are written as 25 for a quarter, not 0.25.
constexpr FloatRange kPercent{0.0f, 100.0f, "per cent"};
constexpr FloatRange kTorque{0.0f, 100.0f, "a factor on the turning toward the flight"};
constexpr FloatRange kBurnInterval{0.0f, 3600.0f, "seconds between two burn ticks"};
// Each is a model copied into every enemy's head.
constexpr IntRange kHeadArrowModels{0, 32, "arrow models shown in the head, one per hit"};
constexpr FloatRange kShake{0.0f, 10.0f, "units the view shakes at a shot"};

// Zero must lie within the limits, ends included: -30 to 45 passes, 5 to 40 fails because its min
// is above 0, and 0 to 0 passes and allows no turning on that axis.
AngleLimits ReadLimits(const TuningNode& node, const FloatRange& range) {
  AngleLimits limits{node["min"].Float(range), node["max"].Float(range)};
  if (limits.min > 0 || limits.max < 0) node.Fail("limits with min <= 0 <= max, so the reset aim lies within");
  return limits;
}

SensitivityTuning ReadSensitivity(const TuningNode& node) {
  SensitivityTuning sensitivity{node["min"].Float(kSensitivity), node["max"].Float(kSensitivity),
                                node["initial"].Float(kSensitivity)};
  // Equal ends are refused too, since they would leave the slider no travel.
  if (sensitivity.max <= sensitivity.min) node["max"].Fail("a maximum above the minimum");
  // The start value may sit on either end: with 0.5 to 8, both 0.5 and 8 pass and 8.5 fails.
  if (sensitivity.initial < sensitivity.min || sensitivity.initial > sensitivity.max) {
    node["initial"].Fail("a value between min and max");
  }
  return sensitivity;
}

// Without carriesThrough the chanceThroughDamage key is not read and the field keeps its default
// of 0, so only the main arrow's node has to supply it.
ArrowTuning ReadArrow(const TuningNode& node, bool carriesThrough) {
  ArrowTuning arrow;
  arrow.damage = node["damage"].Float(kDamage);
  arrow.speed = node["speed"].Float(kSpeed);
  arrow.gravity = node["gravity"].Float(kGravity);
  arrow.mass = node["mass"].Float(kMass);
  arrow.size = node["size"].Vec3(kSize);
  arrow.chanceThrough = node["chanceThrough"].Float(kPercent);
  if (carriesThrough) arrow.chanceThroughDamage = node["chanceThroughDamage"].Float(kDamage);
  return arrow;
}

void RequireParameter(const TuningNode& node, const AnimatorController& controller, const char* name,
                      AnimatorController::ParameterKind kind, const char* kindName) {
  const int index = controller.FindParameter(name);
  // The index is tested first, so a missing name (negative index) never reaches the cast and
  // lookup. A parameter of the right name but the wrong kind fails with the same message as a
  // missing one.
  if (index < 0 || controller.Parameters()[static_cast<std::size_t>(index)].kind != kind) {
    node["parameters"].Fail(std::string("a ") + kindName + " parameter named \"" + name + "\"");
  }
}

// One state carrying the event is enough; the search stops at the first match and fails only after
// going through the states without one.
void RequireEvent(const TuningNode& node, const AnimatorController& controller, const char* name) {
  for (std::size_t state = 0; state < controller.States().size(); ++state) {
    for (const auto& event : controller.Events(static_cast<int>(state))) {
      if (event.name == name) return;
    }
  }
  node["events"].Fail(std::string("an event named \"") + name + "\"");
}

}  // namespace

CrossbowTuning ReadCrossbow(const TuningFile& file) {
  const TuningNode root = file.Root();
  CrossbowTuning crossbow;
  const TuningNode aim = root["crossbow"];
  crossbow.position = aim["position"].Vec3(kBattlefield);
  crossbow.yaw = ReadLimits(aim["yaw"], kYaw);
  crossbow.pitch = ReadLimits(aim["pitch"], kPitch);
  crossbow.spawnAhead = aim["spawnAhead"].Float(kSpawnAhead);
  crossbow.thirdPersonPosition = aim["thirdPersonPosition"].Vec3(kBattlefield);
  crossbow.thirdPersonLookAt = aim["thirdPersonLookAt"].Vec3(kBattlefield);
  // Two points that nearly coincide give the camera no direction to look in.
  if (glm::length(crossbow.thirdPersonLookAt - crossbow.thirdPersonPosition) < 0.01f) {
    aim["thirdPersonLookAt"].Fail("a point away from thirdPersonPosition");
  }
  crossbow.thirdPersonFieldOfView = aim["thirdPersonFieldOfView"].Float(kFieldOfView);
  crossbow.thirdPersonMinWidthFieldOfView = aim["thirdPersonMinWidthFieldOfView"].Float(kMinWidthFieldOfView);
  crossbow.sensitivity = ReadSensitivity(root["sensitivity"]);
  crossbow.arrow = ReadArrow(root["arrow"], true);
  crossbow.fragments = ReadArrow(root["fragments"], false);
  crossbow.fragmentArrow = ReadArrow(root["fragmentArrow"], false);
  crossbow.torqueVelocity = root["torque"]["velocity"].Float(kTorque);
  crossbow.torqueAngularVelocity = root["torque"]["angularVelocity"].Float(kTorque);
  crossbow.burnInterval = root["burnInterval"].Float(kBurnInterval);
  crossbow.headArrowModels = root["headArrowModels"].Int(kHeadArrowModels);
  crossbow.shakeAmplitude = root["shakeAmplitude"].Float(kShake);

  using Kind = AnimatorController::ParameterKind;
  crossbow.animation = ReadController(file, "animation", {});
  RequireParameter(root["animation"], *crossbow.animation, "Shot", Kind::Bool, "bool");
  RequireParameter(root["animation"], *crossbow.animation, "Speed", Kind::Float, "float");
  // The "Shot" event is separate from the "Shot" parameter above, and both are needed: the
  // crossbow assembly binds the event to Scrope::Shot, so an animation without it would play
  // without launching arrows.
  RequireEvent(root["animation"], *crossbow.animation, "Shot");
  crossbow.shakeAnimation = ReadController(file, "shakeAnimation", {"Shake"});
  RequireParameter(root["shakeAnimation"], *crossbow.shakeAnimation, "CameraShakeTrigger", Kind::Trigger, "trigger");
  return crossbow;
}

}  // namespace ck
