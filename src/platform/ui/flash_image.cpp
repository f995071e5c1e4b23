/*
 * Shows a veil at its peak alpha, then lowers the alpha in proportion to the time left and hides
 * the object at zero.
 */
#include "platform/ui/flash_image.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace ck {

void FlashImage::Play() {
  if (!image) return;
  _left = duration;
  Color tint = image->Tint();
  tint.a = peak;
  image->Tint(tint);
  gameObject().SetActive(true);
}

void FlashImage::Update() {
  if (!Playing()) return;
  _left = Seconds{std::max(0.0, _left.value - scene().Time().unscaledDeltaTime.value)};
  if (image) {
    Color tint = image->Tint();
    // With the default values, 0.225 s left of 0.45 gives 0.7 * 0.5 = 0.35.
    tint.a = duration.value > 0.0 ? peak * static_cast<float>(_left.value / duration.value) : 0.0f;
    image->Tint(tint);
  }
  if (!Playing()) gameObject().SetActive(false);
}

}  // namespace ck
