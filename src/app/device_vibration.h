#pragma once

#include "platform/services/vibration.h"

namespace ck {

// The device's vibration: the browser's on the phone page (device_vibration_web.cpp);
// a desktop has nothing to buzz (device_vibration.cpp).
Vibration& DeviceVibration();

}  // namespace ck
