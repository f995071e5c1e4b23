/*
 * Gives callers without a device to buzz one shared object whose pulses do nothing.
 */
#include "platform/services/vibration.h"

namespace ck {

namespace {

class NoVibration : public Vibration {
 public:
  bool Available() const override { return false; }
  void Pulse(Seconds /*length*/) override {}
};

}  // namespace

Vibration& Vibration::None() {
  static NoVibration none;
  return none;
}

}  // namespace ck
