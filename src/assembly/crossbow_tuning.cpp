/*
 * Reads the crossbow's tuning file into one CrossbowTuning and checks the values as they come in.
 * Small readers cover the shapes that repeat (angle limits, sensitivity, an arrow), and
 * ReadCrossbow applies them to sections under the file's root. Values that depend on each other
 * are compared after both are read, and a broken rule goes to Fail on a node, with a text naming
 * what was expected. The two animator controllers come last and are searched for the parameters
 * and the event they must hold.
 */
#include "assembly/crossbow_tuning.h"

#include <string>

#include "assembly/animations_tuning.h"

namespace ck {

namespace {

AngleLimits ReadLimits(const TuningNode& node) {
  AngleLimits limits{node["min"].Float(), node["max"].Float()};
  // Zero may be either end: 0 to 30 passes, while 5 to 30 fails because an aim reset to 0 would
  // lie outside.
  if (limits.min > 0 || limits.max < 0) node.Fail("limits with min <= 0 <= max, so the reset aim lies within");
  return limits;
}

SensitivityTuning ReadSensitivity(const TuningNode& node) {
  SensitivityTuning sensitivity{node["min"].FloatAtLeast(0.0f), node["max"].Float(), node["initial"].Float()};
  // Equal ends fail too, since a slider needs a range with some width. The initial value may sit
  // on either end.
  if (sensitivity.max <= sensitivity.min) node["max"].Fail("a maximum above the minimum");
  if (sensitivity.initial < sensitivity.min || sensitivity.initial > sensitivity.max) {
    node["initial"].Fail("a value between min and max");
  }
  return sensitivity;
}

ArrowTuning ReadArrow(const TuningNode& node, bool carriesThrough) {
  ArrowTuning arrow;
  arrow.damage = node["damage"].FloatAtLeast(0.0f);
  arrow.speed = node["speed"].FloatAtLeast(1.0f);
  arrow.gravity = node["gravity"].Float();
  arrow.mass = node["mass"].FloatAtLeast(0.001f);
  arrow.size = node["size"].Vec3();
  // The comparison is made per component, so a single zero or negative side is enough to fail.
  if (glm::any(glm::lessThanEqual(arrow.size, glm::vec3(0.0f)))) node["size"].Fail("three sizes above 0");
  arrow.chanceThrough = node["chanceThrough"].Float();
  // For the other arrows the key is not asked for and the field keeps its default of 0.
  if (carriesThrough) arrow.chanceThroughDamage = node["chanceThroughDamage"].FloatAtLeast(0.0f);
  return arrow;
}

void RequireParameter(const TuningNode& node, const AnimatorController& controller, const char* name,
                      AnimatorController::ParameterKind kind, const char* kindName) {
  const int index = controller.FindParameter(name);
  // The negative index has to be ruled out first: cast to size_t it would become a huge position
  // in the list.
  if (index < 0 || controller.Parameters()[static_cast<std::size_t>(index)].kind != kind) {
    node["parameters"].Fail(std::string("a ") + kindName + " parameter named \"" + name + "\"");
  }
}

void RequireEvent(const TuningNode& node, const AnimatorController& controller, const char* name) {
  for (std::size_t state = 0; state < controller.States().size(); ++state) {
    for (const auto& event : controller.Events(static_cast<int>(state))) {
      // One state with the event is enough; a controller without states falls through to Fail.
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
  crossbow.position = aim["position"].Vec3();
  crossbow.yaw = ReadLimits(aim["yaw"]);
  crossbow.pitch = ReadLimits(aim["pitch"]);
  crossbow.spawnAhead = aim["spawnAhead"].FloatAtLeast(0.0f);
  crossbow.thirdPersonPosition = aim["thirdPersonPosition"].Vec3();
  crossbow.thirdPersonLookAt = aim["thirdPersonLookAt"].Vec3();
  // The normal view's direction comes from these two points, and nearly equal points give none.
  if (glm::length(crossbow.thirdPersonLookAt - crossbow.thirdPersonPosition) < 0.01f) {
    aim["thirdPersonLookAt"].Fail("a point away from thirdPersonPosition");
  }
  crossbow.thirdPersonFieldOfView = aim["thirdPersonFieldOfView"].FloatAtLeast(1.0f);
  crossbow.thirdPersonMinWidthFieldOfView = aim["thirdPersonMinWidthFieldOfView"].FloatAtLeast(0.0f);
  crossbow.sensitivity = ReadSensitivity(root["sensitivity"]);
  crossbow.arrow = ReadArrow(root["arrow"], true);
  crossbow.fragments = ReadArrow(root["fragments"], false);
  crossbow.fragmentArrow = ReadArrow(root["fragmentArrow"], false);
  crossbow.torqueVelocity = root["torque"]["velocity"].FloatAtLeast(0.0f);
  crossbow.torqueAngularVelocity = root["torque"]["angularVelocity"].FloatAtLeast(0.0f);
  crossbow.burnInterval = root["burnInterval"].FloatAtLeast(0.0f);
  crossbow.headArrowModels = root["headArrowModels"].IntAtLeast(0);
  crossbow.shakeAmplitude = root["shakeAmplitude"].FloatAtLeast(0.0f);

  using Kind = AnimatorController::ParameterKind;
  crossbow.animation = ReadController(file, "animation", {});
  RequireParameter(root["animation"], *crossbow.animation, "Shot", Kind::Bool, "bool");
  RequireParameter(root["animation"], *crossbow.animation, "Speed", Kind::Float, "float");
  RequireEvent(root["animation"], *crossbow.animation, "Shot");
  crossbow.shakeAnimation = ReadController(file, "shakeAnimation", {"Shake"});
  RequireParameter(root["shakeAnimation"], *crossbow.shakeAnimation, "CameraShakeTrigger", Kind::Trigger, "trigger");
  return crossbow;
}

}  // namespace ck
