#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class ImageUpgrade;

// Highlights the selected entry of a shop list.
class SelectUpgrade : public Behaviour<SelectUpgrade> {
 public:
  std::vector<Ref<ImageUpgrade>> imageUpgrades;

  void AllDeselect();
  // Bound to each entry with its own ImageUpgrade.
  void Select(ImageUpgrade& imageUpgrade);
};

}  // namespace ck
