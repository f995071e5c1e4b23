#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Image;
class UpgradeItem;

// The video button beside a quick item: grants the item's next level for a rewarded
// video, and shows its marker while the balance cannot pay for that level.
class AdUpgrade : public Behaviour<AdUpgrade> {
 public:
  Ref<Image> _image;  // the marker
  Ref<UpgradeItem> upgradeItem;
  std::string Log;  // analytics event reported on every granted video

  // The button's action.
  void Open();

  void OnEnable() override;
  void Start() override;

 private:
  void RefreshMarker();
};

}  // namespace ck
