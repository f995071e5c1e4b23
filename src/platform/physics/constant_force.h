#pragma once

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Rigidbody;

// A force and a torque in world space, applied every physics step to the Rigidbody on
// the same object (mass-dependent, like ForceMode::Force).
class ConstantForce : public Behaviour<ConstantForce> {
 public:
  glm::vec3 Force() const { return force_; }
  void Force(glm::vec3 force) { force_ = force; }
  glm::vec3 Torque() const { return torque_; }
  void Torque(glm::vec3 torque) { torque_ = torque; }

  void FixedUpdate() override;

 private:
  glm::vec3 force_{0.0f};
  glm::vec3 torque_{0.0f};
  Ref<Rigidbody> body_;
};

}  // namespace ck
