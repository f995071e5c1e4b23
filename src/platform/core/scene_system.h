#pragma once

#include "platform/base/game_time.h"

namespace ck {

struct Clock;

// A facility that the scene steps along with its objects (physics, tweens, audio...).
// The scene creates one per type on first use and calls the hooks in creation order.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // After FixedUpdate of every component, once per physics step.
  virtual void FixedStep(Seconds /*step*/) {}
  // Once per physics step after every system's FixedStep: the step's poses are final.
  virtual void AfterFixedStep() {}
  // After the timed routines of a frame.
  virtual void AfterRoutines(const Clock& /*clock*/) {}
  // Last thing in a frame, after removed objects were freed.
  virtual void EndOfFrame() {}
};

}  // namespace ck
