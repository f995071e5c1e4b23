/*
 * Finds the object's own image at start unless one is already assigned.
 */
#include "shop/image_upgrade.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace ck {

void ImageUpgrade::Start() {
  if (!image) image = gameObject().GetComponent<Image>();
}

}  // namespace ck
