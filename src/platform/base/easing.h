#pragma once

namespace ck {

// Shapes of a tween's progress. OutQuad, the default, starts fast and settles gently.
enum class Easing { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };

// The eased progress for a linear progress t in [0, 1]; 0 maps to 0 and 1 to 1
// (OutBack overshoots 1 on the way).
float Ease(Easing easing, float t);

}  // namespace ck
