#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Image;

// One entry of a shop list, with its selected and unselected pictures.
class ImageUpgrade : public Behaviour<ImageUpgrade> {
 public:
  Ref<Image> image;  // the image on this object when not set
  std::string Select;
  std::string Deselect;

  void Start() override;
};

}  // namespace ck
