#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/game_time.h"
#include "platform/core/ref.h"

namespace ck {

class Scrope;
class Settings;
class Slider;

// The aiming sensitivity, remembered in the settings file ("aim_sensitivity"): put on the
// slider at start, and written back once a change has held still for a moment, so a
// dragged slider is one write.
class AimSettings {
 public:
  static constexpr const char* kKey = "aim_sensitivity";
  static constexpr Seconds kSettle{0.5};

  AimSettings(std::filesystem::path file, Ref<Slider> slider, Ref<Scrope> crossbow)
      : file_(std::move(file)), slider_(slider), crossbow_(crossbow) {}

  // A value that does not read, or lies outside the slider's range, is logged and left.
  void Apply(const Settings& settings);
  void Update(Seconds realTime);

 private:
  std::filesystem::path file_;
  Ref<Slider> slider_;
  Ref<Scrope> crossbow_;
  std::optional<float> stored_;
  std::optional<float> pending_;
  Seconds settled_;
};

}  // namespace ck
