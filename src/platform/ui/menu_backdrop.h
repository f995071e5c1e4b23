#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;
class Image;

// The veil behind a menu that may open over another (a level-up's cards and a bonus offer
// can open at once): while a menu beneath it is shown it veils that one almost wholly, so
// two titles and two rows of buttons are never read through each other.
class MenuBackdrop : public Behaviour<MenuBackdrop> {
 public:
  Ref<Image> veil;
  std::vector<Ref<GameObject>> menusBeneath;  // drawn before this one
  Color alone;
  Color overMenu;

  void Update() override;

 private:
  bool MenuBeneathShown() const;
};

}  // namespace ck
