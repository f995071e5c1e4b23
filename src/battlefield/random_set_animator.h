#pragma once

#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Animator;
class AnimatorController;

// Gives an enemy one of several animation controllers, drawn when it first starts.
class RandomSetAnimator : public Behaviour<RandomSetAnimator> {
 public:
  Ref<Animator> animator;
  std::vector<std::shared_ptr<const AnimatorController>> controllers;  // at least one

  void Start() override;
};

}  // namespace ck
