#pragma once

#include "assembly/tuning_node.h"

namespace ck::TuningLimits {

// Ranges that several tuning files share. A value outside them cannot make a playable
// battle: an enemy that never arrives, a run that never ends, a count that exhausts memory.

// The ground around the keep: the roads run from about x = -70 to the base at x = 0.
inline constexpr BoxRange kBattlefield{
    {-200.0f, -20.0f, -200.0f}, {200.0f, 100.0f, 200.0f}, "a place on the battlefield"};
// Extents of volumes and bodies.
inline constexpr FloatRange kSize{0.01f, 400.0f, "a size in units, at most the battlefield's width"};
// Durations of anything a run waits for.
inline constexpr FloatRange kSeconds{0.0f, 3600.0f, "seconds, at most an hour"};

}  // namespace ck::TuningLimits
