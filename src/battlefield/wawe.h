#pragma once

#include <vector>

#include "battlefield/bots.h"

namespace ck {

// One group of a wave: its enemies are spread evenly over `time` seconds.
struct Wawe {
  std::vector<Bots> bots;
  float time = 0.0f;
};

}  // namespace ck
