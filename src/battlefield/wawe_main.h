#pragma once

#include <vector>

#include "battlefield/wawe.h"

namespace ck {

// One wave of the wave table: its groups in play order.
struct WaweMain {
  std::vector<Wawe> wawes;
};

}  // namespace ck
