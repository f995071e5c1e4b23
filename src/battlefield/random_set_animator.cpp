/*
 * Hands the animator one randomly drawn controller at start, and leaves it alone when the list is
 * empty.
 */
#include "battlefield/random_set_animator.h"

#include "platform/animation/animator.h"
#include "platform/core/scene.h"

namespace ck {

void RandomSetAnimator::Start() {
  if (controllers.empty() || !animator) return;
  const int index = scene().Rng().Range(0, static_cast<int>(controllers.size()));
  animator->Controller(controllers[static_cast<std::size_t>(index)]);
}

}  // namespace ck
