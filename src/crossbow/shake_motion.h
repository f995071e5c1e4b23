#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Animator;

// The shake clip's motion: while its animator plays the shake state, the node swings
// about its place, fading out over the clip. Animators carry no motion of their own.
class ShakeMotion : public Behaviour<ShakeMotion> {
 public:
  Ref<Animator> animator;
  std::string state = "Shake";
  float amplitude = 0.1f;   // units at the start of the clip
  float frequency = 18.0f;  // swings a second

  void Update() override;
};

}  // namespace ck
