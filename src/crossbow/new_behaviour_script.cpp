/*
 * Sets ShotBool every frame, which Scrope::Update passes to its animator.
 */
#include "crossbow/new_behaviour_script.h"

#include "crossbow/scrope.h"

namespace ck {

void NewBehaviourScript::Update() {
  if (scrope) scrope->ShotBool = true;
}

}  // namespace ck
