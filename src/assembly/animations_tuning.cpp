/*
 * Reads animation controllers from a tuning file and checks that each has the states its role
 * needs, so a missing one is reported at load and not in play.
 */
#include "assembly/animations_tuning.h"

#include <stdexcept>
#include <string>

#include "assembly/tuning_error.h"

namespace ck {

std::shared_ptr<const AnimatorController> ReadController(const TuningFile& file, const char* role,
                                                         std::initializer_list<const char*> requiredStates) {
  const TuningNode node = file.Root()[role];
  try {
    auto controller = std::make_shared<AnimatorController>(
        AnimatorController::FromJson(file.json.at(role), file.name + ": /" + role));
    for (const char* state : requiredStates) {
      // FindState gives a negative index for an unknown name; failing on the "states" node ties
      // the message to that place.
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

}  // namespace ck
