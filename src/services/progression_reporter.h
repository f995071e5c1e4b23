#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

// Reports the session to the progression analytics service: "Start" each time it is
// enabled, "End" each time it is disabled (quitting disables it too).
class ProgressionReporter : public Behaviour<ProgressionReporter> {
 public:
  static inline Ref<ProgressionReporter> instance;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace ck
