#include <emscripten.h>

#include <cmath>

#include "app/device_vibration.h"

namespace ck {

namespace {

// The browser's vibration, where it has one (phones' browsers mostly; not every one).
class BrowserVibration : public Vibration {
 public:
  bool Available() const override {
    // clang-format off
    return EM_ASM_INT({ return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function'; }) != 0;
    // clang-format on
  }
  void Pulse(Seconds length) override {
    const int milliseconds = static_cast<int>(std::lround(length.value * 1000.0));
    // clang-format off
    EM_ASM({ if (typeof navigator !== 'undefined' && navigator.vibrate) navigator.vibrate($0); }, milliseconds);
    // clang-format on
  }
};

}  // namespace

Vibration& DeviceVibration() {
  static BrowserVibration device;
  return device;
}

}  // namespace ck
