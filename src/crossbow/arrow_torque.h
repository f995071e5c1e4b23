#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Rigidbody;

// Keeps an arrow's nose in its direction of flight and damps its tumbling, the more the
// faster it flies; the spin about its own axis is left alone.
class ArrowTorque : public Behaviour<ArrowTorque> {
 public:
  Ref<Rigidbody> _rigidbody;
  float VelocityMult = 0.0f;         // nose-into-flight strength
  float AngularVelocityMult = 0.0f;  // tumble damping strength

  void FixedUpdate() override;
};

}  // namespace ck
