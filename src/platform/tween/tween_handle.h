#pragma once

#include <memory>

#include "platform/base/easing.h"
#include "platform/base/inline_function.h"
#include "platform/tween/tween_runner.h"

namespace ck {

// A started tween, to adjust right after starting it (the settings apply from its first
// step) or to end it. Every call is safe on a tween that has ended: it does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenRunner::Entry> entry) : entry_(std::move(entry)) {}

  TweenHandle OnComplete(InlineFunction<void()> callback) const;
  TweenHandle Unscaled(bool unscaled = true) const;
  TweenHandle Ease(Easing easing) const;
  // Ends the tween where it is; with `complete`, jumps to the target and runs the callback.
  void Kill(bool complete = false) const;
  bool Active() const;

 private:
  std::weak_ptr<TweenRunner::Entry> entry_;
};

}  // namespace ck
