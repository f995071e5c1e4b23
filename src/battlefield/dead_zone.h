#pragma once

#include "platform/core/behaviour.h"

namespace ck {

// A volume that removes whatever enters it.
class DeadZone : public Behaviour<DeadZone> {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ck
