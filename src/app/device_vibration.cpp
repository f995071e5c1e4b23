/*
 * Hands out what `Vibration::None()` returns, keeping no device itself.
 */
#include "app/device_vibration.h"

namespace ck {

Vibration& DeviceVibration() { return Vibration::None(); }

}  // namespace ck
