#include "shop/image_upgrade.h"

#include "platform/game_object.h"
#include "platform/image.h"

namespace ck {

void ImageUpgrade::Start() {
  if (!image) image = gameObject().GetComponent<Image>();
}

}  // namespace ck
