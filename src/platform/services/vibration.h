#pragma once

#include "platform/base/game_time.h"

namespace ck {

// A short buzz of the device, where it has one: the phone page asks the browser, which
// buzzes where the phone and the browser allow it (app/device_vibration.h). A scene given
// none buzzes nothing.
class Vibration {
 public:
  static Vibration& None();

  virtual ~Vibration() = default;
  // Whether there is anything to buzz, so a setting for it is worth showing.
  virtual bool Available() const = 0;
  virtual void Pulse(Seconds length) = 0;
};

}  // namespace ck
