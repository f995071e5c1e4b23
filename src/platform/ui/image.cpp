/*
 * Limits the fill amount, testing NaN first because std::clamp passes it through.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace ck {

void Image::FillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace ck
