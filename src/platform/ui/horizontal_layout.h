#pragma once

#include "platform/core/behaviour.h"

namespace ck {

// Lines up the shown children of its object side by side, centred, in child order, every
// frame (also while paused): a menu that shows a few of many cards shows them in a row.
class HorizontalLayout : public Behaviour<HorizontalLayout> {
 public:
  float Spacing() const { return spacing_; }
  void Spacing(float spacing) { spacing_ = spacing; }

  void Arrange();

  void OnEnable() override { Arrange(); }
  void Update() override { Arrange(); }

 private:
  float spacing_ = 40.0f;
};

}  // namespace ck
