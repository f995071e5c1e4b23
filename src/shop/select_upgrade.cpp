/*
 * Puts every listed entry back to its Deselect sprite before giving the chosen one its Select
 * sprite, so an earlier highlight does not linger.
 */
#include "shop/select_upgrade.h"

#include "platform/ui/image.h"
#include "shop/image_upgrade.h"

namespace ck {

void SelectUpgrade::AllDeselect() {
  for (const Ref<ImageUpgrade>& entry : imageUpgrades) {
    if (entry && entry->image) entry->image->Sprite(entry->Deselect);
  }
}

void SelectUpgrade::Select(ImageUpgrade& imageUpgrade) {
  AllDeselect();
  if (imageUpgrade.image) imageUpgrade.image->Sprite(imageUpgrade.Select);
}

}  // namespace ck
