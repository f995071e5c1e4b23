#pragma once

#include <filesystem>

#include "assembly/tuning.h"

namespace ck {

// Reads every subsystem's tuning file (enemies.json, waves.json, ...) from a folder.
// Throws TuningError, naming the file, the JSON path and what was expected, for anything
// the battle could not be built from; there are no silent defaults for required values.
class TuningLoader {
 public:
  static Tuning Load(const std::filesystem::path& folder);
  static std::filesystem::path DefaultFolder();
};

}  // namespace ck
